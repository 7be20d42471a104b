/*
 * Each type here holds one authored value and writes it into a property block under the id its
 * propertyId name resolves to. An entry with an empty name writes nothing, so a blank one may stay
 * in authored data. The base supplies the name and the lookup, and the derived types choose the
 * setter.
 */
#include "framework/scene/MaterialProperties.h"

#include "engine/app/Shader.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Texture.h"

namespace vexa::MaterialProperties {

// Looked up on each call instead of being cached, so a changed propertyId takes effect at the next
// write.
int MaterialProperty::PropertyKey() const {
    return engine::Shader::PropertyToID(propertyId);
}

void MaterialProperty::Reflect(engine::TypeBuilder<MaterialProperty>& t) {
    t.Field("propertyId", &MaterialProperty::propertyId);
}

void Float::SetPropertyValue(engine::MaterialPropertyBlock& block) const {
    if (!propertyId.empty()) block.SetFloat(PropertyKey(), _value);
}

void Float::Reflect(engine::TypeBuilder<Float>& t) {
    t.Base<MaterialProperty>().Field("_value", &Float::_value);
}

void Int::SetPropertyValue(engine::MaterialPropertyBlock& block) const {
    // The number goes in through the float setter, which is exact for whole numbers up to
    // 16777216; 16777217 would arrive as 16777216.
    if (!propertyId.empty()) block.SetFloat(PropertyKey(), static_cast<float>(_value));
}

void Int::Reflect(engine::TypeBuilder<Int>& t) {
    t.Base<MaterialProperty>().Field("_value", &Int::_value);
}

void Color::SetPropertyValue(engine::MaterialPropertyBlock& block) const {
    if (!propertyId.empty()) block.SetColor(PropertyKey(), _color);
}

void Color::Reflect(engine::TypeBuilder<Color>& t) {
    t.Base<MaterialProperty>().Field("_color", &Color::_color);
}

void Texture::SetPropertyValue(engine::MaterialPropertyBlock& block) const {
    // An unset or destroyed texture is skipped, so the block keeps whatever it already held for
    // that property.
    if (!propertyId.empty() && _texture.Get() != nullptr) block.SetTexture(PropertyKey(), _texture.Get());
}

void Texture::Reflect(engine::TypeBuilder<Texture>& t) {
    t.Base<MaterialProperty>().Field("_texture", &Texture::_texture);
}

namespace {
// The registered names carry the namespace as a prefix, which sets apart such common names as
// Float and Color.
const engine::TypeRegistrar<MaterialProperty> base("MaterialProperties.MaterialProperty");
const engine::TypeRegistrar<Float> floats("MaterialProperties.Float");
const engine::TypeRegistrar<Int> ints("MaterialProperties.Int");
const engine::TypeRegistrar<Color> colors("MaterialProperties.Color");
const engine::TypeRegistrar<Texture> textures("MaterialProperties.Texture");
}  // namespace

}  // namespace vexa::MaterialProperties
