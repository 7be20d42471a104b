// A dashed outline drawn by the object's line renderer: a rectangle, a circle or a straight line in the object's own
// plane, its dash texture tiled so that it repeats a set number of times around the shape. Its material is its own
// copy, so setting or fading its colour leaves other lines alone (range rings, encounter outlines).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/tween/Tween.h"

namespace engine {
class LineRenderer;
class Material;
}  // namespace engine

namespace vexa {

class DashedLineRenderer : public engine::Component {
public:
    enum class DrawType { Rectangle = 0, Circle = 1, Line = 2 };

    ~DashedLineRenderer() override;

    // The object's line renderer, added when it has none.
    engine::LineRenderer* LineRenderer();
    void SetRadius(float radius);
    void SetColor(const engine::Color& colour);
    // Each call starts a new fade from the colour it finds.
    void FadeColor(const engine::Color& colour, float duration);
    void Redraw();
    void UpdateWidth();
    void UpdateMaterial();

    engine::Material* materialInstance() const { return _materialInstance.get(); }

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<DashedLineRenderer>& t);

    DrawType _drawType = DrawType::Rectangle;
    engine::Vector2 _size{1.0f, 1.0f};
    float _radius = 1.0f;
    int _resolution = 12;
    float _length = 1.0f;
    engine::Vector3 _offset{0.0f};
    std::string _material;  // by name, as renderers hold theirs
    float _lineWidth = 0.075f;
    int _dashCount = 10;

private:
    float Perimeter() const;

    std::shared_ptr<engine::Material> _materialInstance;
    engine::Tween _fade;
};

}  // namespace vexa
