/*
 * Layers the authored properties over whatever block the renderer already has and hands the result
 * back, once on waking and again on each call to ApplyProperties. The renderer is looked up on
 * first need and kept in _objRenderer. Applying and clearing work on the same block member, which
 * PropertyBlock also exposes.
 */
#include "framework/scene/MaterialPropertySetter.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/render/Renderer.h"

namespace vexa {

void MaterialPropertySetter::Awake() {
    ApplyProperties();
}

engine::Renderer* MaterialPropertySetter::Renderer() {
    if (!_objRenderer) _objRenderer = sceneObject().GetComponent<engine::Renderer>();
    return _objRenderer.Get();
}

void MaterialPropertySetter::ApplyProperties() {
    if (_properties.empty()) return;
    engine::Renderer* renderer = Renderer();
    if (renderer == nullptr) return;
    renderer->GetPropertyBlock(_propertyBlock);
    // Order matters: when two entries share a propertyId, the later one's value stays in the
    // block.
    for (const auto& property : _properties)
        if (property != nullptr) property->SetPropertyValue(_propertyBlock);
    renderer->SetPropertyBlock(&_propertyBlock);
}

void MaterialPropertySetter::ResetToDefault() {
    // Destroys the owned property objects, so ApplyProperties returns early until new ones are
    // added.
    _properties.clear();
    ClearPropertyBlock();
}

void MaterialPropertySetter::ClearPropertyBlock() {
    _propertyBlock.Clear();
    if (engine::Renderer* renderer = Renderer()) renderer->SetPropertyBlock(nullptr);
}

void MaterialPropertySetter::Reflect(engine::TypeBuilder<MaterialPropertySetter>& t) {
    t.Field("_objRenderer", &MaterialPropertySetter::_objRenderer)
        .Field("_properties", &MaterialPropertySetter::_properties)
        .Method("ApplyProperties", &MaterialPropertySetter::ApplyProperties);
}

namespace {
const engine::TypeRegistrar<MaterialPropertySetter> registrar("MaterialPropertySetter");
}  // namespace

}  // namespace vexa
