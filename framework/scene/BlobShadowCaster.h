// A round shadow under a caster: a flat tinted sprite made as its child, either held flat at a fixed height or,
// stuck to the ground, laid on whatever surface a short ray straight down finds.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace vexa {

class BlobShadowCaster : public engine::Component {
public:
    static constexpr float kRayStartHeight = 1.0f;
    static constexpr float kRayLength = 5.0f;

    void Awake() override;
    void Update() override;
    void OverrideScale(float radius);

    engine::SpriteRenderer* blobShadow() const { return _blobShadow.Get(); }

    static void Reflect(engine::TypeBuilder<BlobShadowCaster>& t);

    engine::Ref<engine::Sprite> shadowSprite;
    engine::Color shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    float offsetFromGround = 0.0f;
    engine::LayerMask projectionLayers;
    engine::Vector3 shadowSize{1.0f, 1.0f, 1.0f};
    bool stickToGround = false;
    std::string sortingLayer = "Shadow";

private:
    engine::Ref<engine::SpriteRenderer> _blobShadow;
};

}  // namespace vexa
