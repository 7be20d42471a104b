/*
 * Applies a skin to the player's renderers, effect slots and neck attachments, and plays the show
 * that goes with an evolution. Init, Evolve and an optional swap on enabling all pass the current
 * evolution index to Swap, which asks PlayerSkinParts for the skin and hands it to SetSkin. The
 * live instances are kept in references so that the next skin can replace them. Init has to run
 * before an animated Evolve, since the animation depends on the stored player.
 */
#include "game/actors/player/PlayerSkinSwitcher.h"

#include <memory>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerSkinParts.h"
#include "game/core/config/SkinData.h"

namespace vexa {

int PlayerSkinSwitcher::EvolutionIndex() {
    return Player::EvolutionIndex();
}

void PlayerSkinSwitcher::OnEnable() {
    // Does not need Init first, because a swap never touches the player.
    if (_swapWhenEnabled) Swap(EvolutionIndex());
}

void PlayerSkinSwitcher::Init(Player& player) {
    _player = &player;
    Swap(EvolutionIndex());
}

void PlayerSkinSwitcher::Evolve(bool animate) {
    Swap(EvolutionIndex());
    // The swap above comes first, so the animation plays on the new skin. Without a player the
    // skin still changes, but nothing is played.
    if (animate && _player.Get() != nullptr) PlayEvolveAnimation();
}

void PlayerSkinSwitcher::Swap(int evolutionIndex) {
    // When no skin is found, the current look stays as it is.
    if (const SkinData* skin = PlayerSkinParts::ChooseSkin(evolutionIndex)) SetSkin(*skin);
}

void PlayerSkinSwitcher::SetSkin(const SkinData& data) {
    if (engine::Transform* scaled = _transform.Get()) scaled->SetLocalScale(engine::Vector3(data.Scale()));
    // Renderers here draw with one material: the skin's first.
    const std::string material = data.Materials().empty() ? std::string() : data.Materials().front();
    if (engine::SkinnedMeshRenderer* skinned = _filter.Get()) {
        skinned->SetSharedMesh(data.Mesh());
        skinned->SetMaterial(material);
    }
    // Independent of the skinned renderer above: either reference may be unset, and this one
    // receives a material but no mesh.
    if (engine::Renderer* plain = _renderer.Get()) plain->SetMaterial(material);
    PlayerSkinParts::ReplacePart(_parentEffect, data.ParentEffect(), _parentEffectContainer.Get());
    PlayerSkinParts::ReplacePart(_headEffect, data.HeadEffect(), _headEffectContainer.Get());
    PlayerSkinParts::ReplacePart(_bodyEffect, data.BodyEffect(), _bodyEffectContainer.Get());
    PlayerSkinParts::ReplaceAttachments(_neckAttachments, data.NeckAttachments(), _neckAttachmentsContainer.Get());
}

// The stages do not depend on each other: a missing effect template or visual skips its own stage,
// and the sound event is raised in any case.
void PlayerSkinSwitcher::PlayEvolveAnimation() {
    Player* player = _player.Get();
    if (player != nullptr) player->EnqueueAnimation(_evolveAnimation.Get());
    if (engine::Template* vfx = _evolveVfxTemplate.Get()) {
        if (engine::SceneObject* flash = engine::Instantiate(*vfx)) {
            // The effect is created without a container and takes the position once, so it stays
            // where the player stood and does not follow.
            flash->transform().SetPosition(transform().position());
            flash->transform().SetRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        }
    }
    engine::Transform* visual = player != nullptr ? player->Visual() : nullptr;
    if (visual != nullptr) {
        // The curve multiplies the scale found here: a start scale of 2 and a curve value of 1.5
        // give 3. Nothing in the tween restores the scale at the end, so a curve has to finish at
        // 1 for the visual to return to its starting size.
        const engine::Vector3 start = visual->localScale();
        const engine::AnimationCurve curve = _scaleAnimation;
        // The tween goes on after this method returns, so its value lives in a shared pointer that
        // both callbacks hold; a plain local would be gone by then. The curve is captured by copy
        // for the same reason.
        auto value = std::make_shared<float>(0.0f);
        // Resolved again on each step, since the visual may be destroyed while the tween is
        // running.
        const engine::Ref<engine::Transform> target(visual);
        engine::Tweens::To([value] { return *value; },
                           [value, target, start, curve](float v) {
                               *value = v;
                               if (engine::Transform* t = target.Get()) t->SetLocalScale(start * curve.Evaluate(v));
                           },
                           1.0f, _scaleDuration)
            .From(0.0)
            .SetEase(engine::Ease::Linear)
            .SetUpdate(true)
            .SetTarget(visual);
    }
    EvolveForSound.Raise();
}

void PlayerSkinSwitcher::Reflect(engine::TypeBuilder<PlayerSkinSwitcher>& t) {
    // The live effect instances, the neck attachments and the player are left out, because they
    // are set at run time by SetSkin and Init.
    t.Field("_swapWhenEnabled", &PlayerSkinSwitcher::_swapWhenEnabled)
        .Field("_scaleDuration", &PlayerSkinSwitcher::_scaleDuration)
        .Field("_filter", &PlayerSkinSwitcher::_filter)
        .Field("_renderer", &PlayerSkinSwitcher::_renderer)
        .Field("_transform", &PlayerSkinSwitcher::_transform)
        .Field("_evolveVfxTemplate", &PlayerSkinSwitcher::_evolveVfxTemplate)
        .Field("_evolveAnimation", &PlayerSkinSwitcher::_evolveAnimation)
        .Field("_scaleAnimation", &PlayerSkinSwitcher::_scaleAnimation)
        .Field("_parentEffectContainer", &PlayerSkinSwitcher::_parentEffectContainer)
        .Field("_headEffectContainer", &PlayerSkinSwitcher::_headEffectContainer)
        .Field("_bodyEffectContainer", &PlayerSkinSwitcher::_bodyEffectContainer)
        .Field("_neckAttachmentsContainer", &PlayerSkinSwitcher::_neckAttachmentsContainer);
}

namespace {
const engine::TypeRegistrar<PlayerSkinSwitcher> registrar("PlayerSkinSwitcher");
}

}  // namespace vexa
