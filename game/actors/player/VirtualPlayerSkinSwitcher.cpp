/*
 * Dresses the interface preview in a skin and adapts its parts to being shown there. OnEnable can
 * take the skin from the saves, and SetSkin can also be called directly with a skin that is not
 * the selected one. Effects and neck attachments go through PlayerSkinParts, which replaces the
 * previous instances, and then through PrepareForInterface, which sets their layer and the clock
 * of their particles. No player is needed, and no evolve animation is played.
 */
#include "game/actors/player/VirtualPlayerSkinSwitcher.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/utils/Extensions.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerSkinParts.h"
#include "game/core/config/SkinData.h"

namespace vexa {

void VirtualPlayerSkinSwitcher::OnEnable() {
    // Without the flag, enabling changes nothing, so a skin put on earlier through SetSkin stays.
    if (!_setFromSaves) return;
    if (const SkinData* skin = PlayerSkinParts::ChooseSkin(Player::EvolutionIndex())) SetSkin(*skin);
}

void VirtualPlayerSkinSwitcher::SetSkin(const SkinData& data) {
    if (engine::Transform* scaled = _transform.Get()) scaled->SetLocalScale(engine::Vector3(data.Scale()));
    if (engine::SkinnedMeshRenderer* skinned = _filter.Get()) {
        skinned->SetSharedMesh(data.Mesh());
        // Renderers here draw with one material: the skin's first.
        skinned->SetMaterial(data.Materials().empty() ? std::string() : data.Materials().front());
    }
    // ReplacePart returns the new instance, or null when the skin has no such part;
    // PrepareForInterface accepts null and leaves at once.
    PrepareForInterface(PlayerSkinParts::ReplacePart(_parentEffect, data.ParentEffect(), _parentEffectContainer.Get()),
                        _parentEffectContainer.Get());
    PrepareForInterface(PlayerSkinParts::ReplacePart(_headEffect, data.HeadEffect(), _headEffectContainer.Get()),
                        _headEffectContainer.Get());
    PrepareForInterface(PlayerSkinParts::ReplacePart(_bodyEffect, data.BodyEffect(), _bodyEffectContainer.Get()),
                        _bodyEffectContainer.Get());
    PlayerSkinParts::ReplaceAttachments(_neckAttachments, data.NeckAttachments(), _neckAttachmentsContainer.Get());
    // Has to follow ReplaceAttachments, which rebuilds the list, so that the new instances are the
    // ones prepared.
    for (const engine::Ref<engine::SceneObject>& attachment : _neckAttachments)
        PrepareForInterface(attachment.Get(), _neckAttachmentsContainer.Get());
}

void VirtualPlayerSkinSwitcher::PrepareForInterface(engine::SceneObject* part, engine::Transform* container) {
    if (part == nullptr) return;
    const int layer = engine::Layers::NameToLayer("UI");
    // A negative index means that no layer has this name; the part then keeps its layers, and its
    // particles are still switched below.
    if (layer >= 0) Extensions::SetLayerRecursively(*part, layer);
    if (container == nullptr) return;
    // Unscaled time keeps the particles moving while the game is paused. The search starts at the
    // container, so it also meets the particles of other parts there; setting the flag again
    // changes nothing for them.
    for (engine::ParticleSystem* particles :
         container->sceneObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->main.useUnscaledTime = true;
}

void VirtualPlayerSkinSwitcher::Reflect(engine::TypeBuilder<VirtualPlayerSkinSwitcher>& t) {
    t.Field("_filter", &VirtualPlayerSkinSwitcher::_filter)
        .Field("_transform", &VirtualPlayerSkinSwitcher::_transform)
        .Field("_parentEffectContainer", &VirtualPlayerSkinSwitcher::_parentEffectContainer)
        .Field("_headEffectContainer", &VirtualPlayerSkinSwitcher::_headEffectContainer)
        .Field("_bodyEffectContainer", &VirtualPlayerSkinSwitcher::_bodyEffectContainer)
        .Field("_neckAttachmentsContainer", &VirtualPlayerSkinSwitcher::_neckAttachmentsContainer)
        .Field("_setFromSaves", &VirtualPlayerSkinSwitcher::_setFromSaves);
}

namespace {
const engine::TypeRegistrar<VirtualPlayerSkinSwitcher> registrar("VirtualPlayerSkinSwitcher");
}

}  // namespace vexa
