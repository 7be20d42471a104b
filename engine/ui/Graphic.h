// Base of what a canvas shows: a colour, whether the pointer can hit it, and its rect. Nothing is drawn; the
// values are kept for the game and its tests to read.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class TypeBuilder;

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    // Whether the pointer stops at this graphic (and its handlers up the tree get the events).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    // A fade applied on top of the colour, as a renderer would (toggles show their check mark with it).
    float crossFadeAlpha() const { return crossFadeAlpha_; }
    void SetCrossFadeAlpha(float a) { crossFadeAlpha_ = a; }
    // The alpha it would be drawn with: colour, fade and every canvas group above.
    float renderedAlpha() const;

    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above its node.
    Canvas* canvas() const;
    // Local rect of the node (an empty one at the pivot for a plain transform).
    Rect localRect() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Graphic>& t);

protected:
    Graphic() = default;
    // Sizes that layout reads from this graphic changed.
    void SetLayoutDirty();

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    float crossFadeAlpha_ = 1.0f;
};

}  // namespace engine
