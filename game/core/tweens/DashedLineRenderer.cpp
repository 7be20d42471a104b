/*
 * Lays out a rectangle, circle or line as points of the object's line renderer and scales the dash
 * texture to the shape's length. The work is split: Awake only prepares the material, Redraw sets
 * the points and the texture scale, and UpdateWidth sets the width. After changing a shape field,
 * call Redraw; SetRadius does so itself. Colour changes go to the material copy that
 * UpdateMaterial makes, so they need it to have run.
 */
#include "game/core/tweens/DashedLineRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

namespace vexa {

DashedLineRenderer::~DashedLineRenderer() = default;

engine::LineRenderer* DashedLineRenderer::LineRenderer() {
    if (auto* line = sceneObject().GetComponent<engine::LineRenderer>()) return line;
    return sceneObject().AddComponent<engine::LineRenderer>();
}

void DashedLineRenderer::Awake() {
    UpdateMaterial();
}

void DashedLineRenderer::OnDestroy() {
    // The fade's callbacks hold the material and not this component, so the fade would otherwise
    // run on after the component is gone.
    _fade.Kill();
}

void DashedLineRenderer::SetRadius(float radius) {
    _radius = radius;
    Redraw();
}

void DashedLineRenderer::SetColor(const engine::Color& colour) {
    // Before UpdateMaterial has made the copy there is nothing to colour, and the call is dropped.
    if (_materialInstance) _materialInstance->SetColor(colour);
}

void DashedLineRenderer::FadeColor(const engine::Color& colour, float duration) {
    if (!_materialInstance) return;
    // Two running fades would both write the colour of the same material.
    _fade.Kill();
    // The material is shared with the line, so the fade holds it alive even past the line's removal.
    std::shared_ptr<engine::Material> material = _materialInstance;
    _fade = engine::Tweens::To([material] { return material->color(); },
                               [material](const engine::Color& c) { material->SetColor(c); }, colour, duration);
}

// The length the dashes are spread over: 4 for a rectangle of 1 by 1, about 6.28 for a circle of
// radius 1. For the circle it is the true circumference, not the sum of the drawn segments.
float DashedLineRenderer::Perimeter() const {
    switch (_drawType) {
        case DrawType::Rectangle:
            return 2.0f * (_size.x + _size.y);
        case DrawType::Circle:
            return 2.0f * 3.14159265f * _radius;
        case DrawType::Line:
            return _length;
    }
    // Reached only by a value outside the enum, which is then measured as a line.
    return _length;
}

void DashedLineRenderer::Redraw() {
    engine::LineRenderer* line = LineRenderer();
    // A shape of no length has no dashes to spread: the texture is left unrepeated rather than divided by zero.
    const float perimeter = Perimeter();
    // Repeats per unit of length: 10 dashes on a perimeter of 4 give 2.5, which makes 10 over the
    // whole outline.
    line->textureScale = engine::Vector2(perimeter > 0.0f ? static_cast<float>(_dashCount) / perimeter : 1.0f, 1.0f);
    line->textureMode = engine::LineTextureMode::Tile;
    line->alignment = engine::LineAlignment::TransformZ;
    // The points below are in the object's own space, so the shape moves and turns with it without
    // a redraw.
    line->useWorldSpace = false;
    line->castShadows = false;
    const float ox = _offset.x, oy = _offset.y, z = _offset.z;
    std::vector<engine::Vector3> points;
    switch (_drawType) {
        case DrawType::Rectangle: {
            const float w = _size.x * 0.5f, h = _size.y * 0.5f;
            // Four corners centred on the offset; the loop flag draws the fourth side, from the
            // last corner back to the first.
            points = {{ox - w, oy - h, z}, {ox + w, oy - h, z}, {ox + w, oy + h, z}, {ox - w, oy + h, z}};
            line->numCornerVertices = 4;
            line->loop = true;
            break;
        }
        case DrawType::Circle: {
            // At least one segment, since the angle step below divides by this number.
            const int resolution = std::max(_resolution, 1);
            // The end is included, so a resolution of 12 gives 13 points, 30 degrees apart, with
            // the last at the full turn.
            for (int i = 0; i <= resolution; ++i) {
                const float a = 2.0f * 3.14159265f / static_cast<float>(resolution) * static_cast<float>(i);
                points.emplace_back(ox + _radius * std::cos(a), oy + _radius * std::sin(a), z);
            }
            line->numCornerVertices = 0;
            line->loop = true;
            break;
        }
        case DrawType::Line:
            points = {{ox - _length * 0.5f, oy, z}, {ox + _length * 0.5f, oy, z}};
            line->numCornerVertices = 0;
            // An open shape: looping would draw a second segment back over the first.
            line->loop = false;
            break;
    }
    // The count differs by shape (4, resolution + 1, or 2), so it is set anew on every redraw.
    line->SetPositionCount(static_cast<int>(points.size()));
    line->SetPositions(points);
}

void DashedLineRenderer::UpdateWidth() {
    LineRenderer()->widthMultiplier = _lineWidth;
}

void DashedLineRenderer::UpdateMaterial() {
    // Each call makes a new copy from the named material, so a colour set on the earlier copy is
    // not carried over.
    _materialInstance = std::make_shared<engine::Material>(_material);
    engine::LineRenderer* line = LineRenderer();
    line->sharedMaterial = _materialInstance;
    line->SetMaterial(_material);
}

void DashedLineRenderer::Reflect(engine::TypeBuilder<DashedLineRenderer>& t) {
    // The material copy and the running fade are left out: they are made at run time from these
    // fields and calls.
    t.Field("_drawType", &DashedLineRenderer::_drawType)
        .Field("_size", &DashedLineRenderer::_size)
        .Field("_radius", &DashedLineRenderer::_radius)
        .Field("_resolution", &DashedLineRenderer::_resolution)
        .Field("_length", &DashedLineRenderer::_length)
        .Field("_offset", &DashedLineRenderer::_offset)
        .Field("_material", &DashedLineRenderer::_material)
        .Field("_lineWidth", &DashedLineRenderer::_lineWidth)
        .Field("_dashCount", &DashedLineRenderer::_dashCount);
}

namespace {
const engine::EnumRegistrar<DashedLineRenderer::DrawType> drawTypes("DashedLineRenderer.DrawType",
                                                                    {{"Rectangle",
                                                                      DashedLineRenderer::DrawType::Rectangle},
                                                                     {"Circle", DashedLineRenderer::DrawType::Circle},
                                                                     {"Line", DashedLineRenderer::DrawType::Line}});
const engine::TypeRegistrar<DashedLineRenderer> registrar("DashedLineRenderer");
}  // namespace

}  // namespace vexa
