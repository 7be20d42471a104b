/*
 * Awake loads the listed clips into the player, and each enabling then draws one, makes it the
 * player's default and plays it. The player found by InitClips is kept in _animation, without
 * which PlayRandomClip does nothing.
 */
#include "framework/scene/PlayRandomAnimFromList.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/utils/Extensions.h"
#include "framework/utils/Random.h"

namespace vexa {

void PlayRandomAnimFromList::Awake() {
    InitClips();
}

void PlayRandomAnimFromList::OnEnable() {
    if (playWhenEnabled) PlayRandomClip();
}

void PlayRandomAnimFromList::InitClips() {
    engine::LegacyAnimation* animation = Extensions::GetOrAddComponent<engine::LegacyAnimation>(sceneObject());
    _animation = animation;
    animation->playAutomatically = false;
    // Null entries are skipped. A clip put into the list later is not in the player until
    // InitClips runs again.
    for (const engine::Ref<engine::AnimationClip>& clip : animations)
        if (engine::AnimationClip* added = clip.Get()) animation->AddClip(added, added->name());
}

void PlayRandomAnimFromList::PlayRandomClip() {
    engine::LegacyAnimation* animation = _animation.Get();
    // An empty list has nothing to draw from.
    if (animation == nullptr || animations.empty()) return;
    // The draw is over list slots, so a clip listed twice has two chances, and drawing a null slot
    // changes nothing.
    const engine::AnimationClip* picked =
        animations[static_cast<size_t>(Random::Range(0, static_cast<int>(animations.size())))].Get();
    if (picked == nullptr) return;
    // Play takes no clip, so the choice is passed on by replacing the default.
    animation->clip = animation->GetClip(picked->name());
    animation->Play();
}

void PlayRandomAnimFromList::Reflect(engine::TypeBuilder<PlayRandomAnimFromList>& t) {
    t.Field("animations", &PlayRandomAnimFromList::animations)
        .Field("playWhenEnabled", &PlayRandomAnimFromList::playWhenEnabled)
        .Method("PlayRandomClip", &PlayRandomAnimFromList::PlayRandomClip);
}

namespace {
const engine::TypeRegistrar<PlayRandomAnimFromList> registrar("PlayRandomAnimFromList");
}  // namespace

}  // namespace vexa
