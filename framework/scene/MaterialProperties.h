// The per-renderer material values a MaterialPropertySetter writes: each names a shader property and holds one
// value of its kind.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class MaterialPropertyBlock;
class Texture;
}  // namespace engine

namespace vexa::MaterialProperties {

class MaterialProperty {
public:
    virtual ~MaterialProperty() = default;
    // Writes the value under `propertyId`; an empty id writes nothing.
    virtual void SetPropertyValue(engine::MaterialPropertyBlock& block) const = 0;

    static void Reflect(engine::TypeBuilder<MaterialProperty>& t);

    std::string propertyId;

protected:
    int PropertyKey() const;
};

class Float : public MaterialProperty {
public:
    void SetPropertyValue(engine::MaterialPropertyBlock& block) const override;
    static void Reflect(engine::TypeBuilder<Float>& t);
    float _value = 0.0f;
};

// Blocks hold numbers as floats, so an integer is written as one.
class Int : public MaterialProperty {
public:
    void SetPropertyValue(engine::MaterialPropertyBlock& block) const override;
    static void Reflect(engine::TypeBuilder<Int>& t);
    int _value = 0;
};

class Color : public MaterialProperty {
public:
    void SetPropertyValue(engine::MaterialPropertyBlock& block) const override;
    static void Reflect(engine::TypeBuilder<Color>& t);
    engine::Color _color{0.0f, 0.0f, 0.0f, 0.0f};
};

// Written only when a texture is set.
class Texture : public MaterialProperty {
public:
    void SetPropertyValue(engine::MaterialPropertyBlock& block) const override;
    static void Reflect(engine::TypeBuilder<Texture>& t);
    engine::Ref<engine::Texture> _texture;
};

}  // namespace vexa::MaterialProperties
