// Gives one renderer its own values of material properties (floats, integers, colours) through its property
// block, so it can look different without a material of its own.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "framework/scene/MaterialProperties.h"

namespace engine {
class Renderer;
}

namespace vexa {

class MaterialPropertySetter : public engine::Component {
public:
    // The renderer's current block with every property written over it in order; nothing when there are none.
    void ApplyProperties();
    void ResetToDefault();
    void ClearPropertyBlock();

    // The authored renderer, else the object's own.
    engine::Renderer* Renderer();
    engine::MaterialPropertyBlock& PropertyBlock() { return _propertyBlock; }

    void Awake() override;

    static void Reflect(engine::TypeBuilder<MaterialPropertySetter>& t);

    engine::Ref<engine::Renderer> _objRenderer;
    std::vector<std::unique_ptr<MaterialProperties::MaterialProperty>> _properties;

private:
    engine::MaterialPropertyBlock _propertyBlock;
};

}  // namespace vexa
