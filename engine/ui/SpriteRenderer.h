// Draws a sprite as a flat rectangle in the object's local x-y plane, tinted by its colour: a unit square, or the
// sprite's size at 100 pixels a unit. Sprites are drawn after the solid world, lowest sorting order first.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    Sprite* sprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* sprite) { sprite_ = Ref<Sprite>(sprite); }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Width and height in the object's local units.
    Vector2 LocalSize() const;

    static void Reflect(TypeBuilder<SpriteRenderer>& t);

private:
    Ref<Sprite> sprite_;
    Color color_ = Color::White();
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace engine
