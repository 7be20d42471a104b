/*
 * Start prepares the shared clip, finds or adds the player and stores it in _animation; Play works
 * through that stored reference, so a call before Start does nothing. With `automatically` off,
 * the component only prepares and waits for a call to Play.
 */
#include "framework/scene/PlayAnimationClip.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/utils/Extensions.h"

namespace vexa {

void PlayAnimationClip::Start() {
    engine::AnimationClip* played = clip.Get();
    if (played != nullptr) {
        // The clip asset is shared: every user of it sees the legacy flag and wrap mode from now on.
        played->legacy = true;
        played->wrapMode = wrapMode;
    }
    engine::LegacyAnimation* animation = Extensions::GetOrAddComponent<engine::LegacyAnimation>(sceneObject());
    _animation = animation;
    animation->playAutomatically = automatically;
    if (automatically) Play();
}

void PlayAnimationClip::Play() {
    engine::LegacyAnimation* animation = _animation.Get();
    if (animation == nullptr) return;
    engine::AnimationClip* played = clip.Get();
    // The check goes by name: if the player already holds a clip called the same, that one is kept
    // and its default is not changed. With no clip set, Play still starts the player's existing
    // default.
    if (played != nullptr && animation->GetClip(played->name()) == nullptr) {
        animation->clip = played;
        animation->AddClip(played, played->name());
    }
    animation->Play();
}

void PlayAnimationClip::Reflect(engine::TypeBuilder<PlayAnimationClip>& t) {
    t.Field("clip", &PlayAnimationClip::clip)
        .Field("wrapMode", &PlayAnimationClip::wrapMode)
        .Field("automatically", &PlayAnimationClip::automatically)
        .Method("Play", &PlayAnimationClip::Play);
}

namespace {
const engine::TypeRegistrar<PlayAnimationClip> registrar("PlayAnimationClip");
}  // namespace

}  // namespace vexa
