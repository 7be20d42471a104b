#include "framework/scene/BlobShadowCaster.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/scene/FixedRotation.h"

namespace vexa {

void BlobShadowCaster::Awake() {
    engine::SceneObject* shadow = engine::SceneObject::Create("Blob_Shadow", &transform());
    auto* sprite = shadow->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(shadowSprite.Get());
    sprite->SetColor(shadowColor);
    sprite->SetSortingLayerName(sortingLayer);
    sprite->SetSortingOrder(0);
    _blobShadow = engine::Ref<engine::SpriteRenderer>(sprite);
    engine::Transform& at = shadow->transform();
    at.SetLocalScale(shadowSize);
    at.SetLocalPosition(engine::Vector3(0.0f, offsetFromGround, 0.0f));
    // About its own left axis: the sprite's plane turns from standing to lying.
    at.Rotate(engine::Vector3(-90.0f, 0.0f, 0.0f));
    if (!stickToGround) shadow->AddComponent<FixedRotation>()->SetFixedRotation(engine::Vector3(90.0f, 0.0f, 0.0f));
}

void BlobShadowCaster::Update() {
    engine::SpriteRenderer* shadow = _blobShadow.Get();
    if (!stickToGround || shadow == nullptr) return;
    engine::RaycastHit hit;
    const engine::Vector3 from = transform().position() + engine::Vector3(0.0f, kRayStartHeight, 0.0f);
    // Over a ledge with no ground in reach the shadow stays where it last lay.
    if (!engine::Physics::Raycast(from, engine::Vector3(0.0f, -1.0f, 0.0f), hit, kRayLength, projectionLayers.value)) {
        return;
    }
    engine::Transform& at = shadow->transform();
    at.SetPosition(hit.point + engine::Vector3(0.0f, offsetFromGround, 0.0f));
    // Facing along the normal lays the sprite on the surface; on level ground the normal is the up direction
    // itself, which leaves the turn about it free, so world forward stands in.
    const engine::Vector3 up(0.0f, 1.0f, 0.0f);
    const bool level = glm::length(glm::cross(hit.normal, up)) < 1e-4f;
    at.LookAt(at.position() + hit.normal, level ? engine::Vector3(0.0f, 0.0f, 1.0f) : up);
}

void BlobShadowCaster::OverrideScale(float radius) {
    if (engine::SpriteRenderer* shadow = _blobShadow.Get()) shadow->transform().SetLocalScale(engine::Vector3(radius));
}

void BlobShadowCaster::Reflect(engine::TypeBuilder<BlobShadowCaster>& t) {
    t.Field("shadowSprite", &BlobShadowCaster::shadowSprite)
        .Field("shadowColor", &BlobShadowCaster::shadowColor)
        .Field("offsetFromGround", &BlobShadowCaster::offsetFromGround)
        .Field("projectionLayers", &BlobShadowCaster::projectionLayers)
        .Field("shadowSize", &BlobShadowCaster::shadowSize)
        .Field("stickToGround", &BlobShadowCaster::stickToGround)
        .Field("sortingLayer", &BlobShadowCaster::sortingLayer);
}

namespace {
const engine::TypeRegistrar<BlobShadowCaster> registrar("BlobShadowCaster");
}

}  // namespace vexa
