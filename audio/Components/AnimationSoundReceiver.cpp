/*
 * Plays the sounds that animation events ask for and stops some of them when the object is
 * disabled or its animation moves on. The play methods end in Play, which passes this object's
 * transform along, so Stop can later name the same transform. The stop-on-disable methods play at
 * once and record the effect in one list, which OnDisable stops and clears. The
 * stop-on-clip-changed methods start PlayWhenStable, which waits, plays, and records the effect
 * with the current state id in a second list. Update checks that list against the id and the
 * clip's end.
 */
#include "audio/Components/AnimationSoundReceiver.h"

#include <algorithm>

#include "audio/Modules/Core/Audio.h"
#include "audio/Scriptables/IAudioPlayback.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

AnimationSoundReceiver::AnimationSoundReceiver() = default;
AnimationSoundReceiver::~AnimationSoundReceiver() = default;

namespace {

// The engine's animator is a state machine without layers, blends or clip time: one layer, never in a transition,
// and a state that never ends by itself (it changes).
bool HasController(const engine::Animator* animator) {
    // An animator without states counts as absent, so the callers below go on to the legacy
    // animation.
    return animator != nullptr && !animator->states.empty();
}

bool HasDefaultClip(const engine::LegacyAnimation* animation) {
    return animation != nullptr && animation->clip.Get() != nullptr;
}

}  // namespace

// The animator wins when both are present. Its state is given as the decimal text of the name's
// hash, the legacy animation's as the playing name itself. The ids are meant for comparing with
// each other; an empty one means no usable animation.
std::string AnimationSoundReceiver::CurrentStateId() const {
    if (const engine::Animator* animator = _animator.Get(); HasController(animator))
        return std::to_string(engine::Animator::StringToHash(animator->currentState()));
    if (const engine::LegacyAnimation* animation = _animation.Get(); HasDefaultClip(animation))
        return animation->playingName();
    return "";
}

bool AnimationSoundReceiver::HasAnimation() const {
    return HasController(_animator.Get()) || HasDefaultClip(_animation.Get());
}

// As this is constant, the wait loop in PlayWhenStable passes once and its later check depends on
// HasAnimation alone.
bool AnimationSoundReceiver::InTransition() const {
    return false;
}

bool AnimationSoundReceiver::CurrentClipEnded() const {
    // Checked first, so with an animator a sound can end only through a change of state id, even
    // if a legacy animation on the object has stopped.
    if (HasController(_animator.Get())) return false;
    if (const engine::LegacyAnimation* animation = _animation.Get(); HasDefaultClip(animation))
        return !animation->isPlaying();
    return false;
}

void AnimationSoundReceiver::Play(SoundEffect* effect, SoundModeTypeId mode) {
    if (effect == nullptr) return;
    if (mode == SoundModeTypeId::ThreeDimensional) {
        SoundEffect::Play3D(effect, &transform(), &transform(), 1.0f, 1.0f);
    } else {
        SoundEffect::Play2D(effect, &transform(), &transform(), 1.0f, 1.0f);
    }
}

// The effect is read through its reference at the moment of stopping; one that is gone by then is
// skipped.
void AnimationSoundReceiver::Stop(const SoundState& state) {
    if (SoundEffect* effect = state.Effect.Get()) SoundEffect::Stop(effect, fadeStopTimeOnForceStop, &transform());
}

SoundEffect* AnimationSoundReceiver::Find(const std::string& key) const {
    // The arrays may differ in length, and the surplus is ignored: with 3 keys and 2 values only
    // the first 2 pairs are searched.
    const size_t n = std::min(AnimSoundPair.keys.size(), AnimSoundPair.values.size());
    // The first equal key decides even if its value is empty. The result is then null, and a later
    // duplicate is not tried.
    for (size_t i = 0; i < n; ++i)
        if (AnimSoundPair.keys[i] == key) return AnimSoundPair.values[i].Get();
    return nullptr;
}

void AnimationSoundReceiver::PlaySfx(SoundEffect* effect) {
    Play(effect, SoundModeTypeId::TwoDimensional);
}

void AnimationSoundReceiver::PlaySfx3D(SoundEffect* effect) {
    Play(effect, SoundModeTypeId::ThreeDimensional);
}

void AnimationSoundReceiver::PlaySfxStopOnDisable(SoundEffect* effect) {
    Play(effect, SoundModeTypeId::TwoDimensional);
    // Playing the same effect twice records it twice. OnDisable stops an entry whatever its state
    // id is.
    _stopOnDisableStates.push_back({engine::Ref<SoundEffect>(effect), CurrentStateId()});
}

void AnimationSoundReceiver::PlaySfx3DStopOnDisable(SoundEffect* effect) {
    Play(effect, SoundModeTypeId::ThreeDimensional);
    _stopOnDisableStates.push_back({engine::Ref<SoundEffect>(effect), CurrentStateId()});
}

void AnimationSoundReceiver::PlaySfxStopOnClipChanged(SoundEffect* effect) {
    // The routine outlives this call by some frames, so it gets a reference it can check again
    // instead of the raw pointer.
    StartRoutine(PlayWhenStable(engine::Ref<SoundEffect>(effect), SoundModeTypeId::TwoDimensional));
}

void AnimationSoundReceiver::PlaySfx3DStopOnClipChanged(SoundEffect* effect) {
    StartRoutine(PlayWhenStable(engine::Ref<SoundEffect>(effect), SoundModeTypeId::ThreeDimensional));
}

void AnimationSoundReceiver::PlaySound(const std::string& argument) {
    if (SoundEffect* effect = Find(argument)) Play(effect, SoundModeTypeId::TwoDimensional);
}

void AnimationSoundReceiver::PlaySound3D(const std::string& argument) {
    if (SoundEffect* effect = Find(argument)) Play(effect, SoundModeTypeId::ThreeDimensional);
}

void AnimationSoundReceiver::FadeOutSfx(SoundEffect* effect, float time) {
    IAudioPlayback* playback = Audio::CurrentPlayback();
    if (effect != nullptr && playback != nullptr) playback->FadeoutStopAllEffectForOwner(effect, &transform(), time);
}

// Plays an effect after two frame waits, one in the loop and one after it, so that a state change
// made around the event has taken hold before the id is read. Without a usable animation there is
// no state to tie the sound to, and nothing plays.
engine::Routine AnimationSoundReceiver::PlayWhenStable(engine::Ref<SoundEffect> effect, SoundModeTypeId mode) {
    if (!HasAnimation()) co_return;
    do {
        co_await engine::NextFrame{};
    } while (InTransition());
    co_await engine::NextFrame{};
    // The animator or animation can vanish during the waits, so the test from the start is
    // repeated before playing.
    if (!HasAnimation() || InTransition()) {
        // Only this object's instances: the same effect may play on other objects, which this animation does not
        // concern.
        if (SoundEffect* e = effect.Get()) SoundEffect::Stop(e, fadeStopTimeOnForceStop, &transform());
        co_return;
    }
    Play(effect.Get(), mode);
    // The id is read now and not when the event fired. If the event came in state A and the
    // animation has since moved to B, the entry belongs to B, and Update stops it on leaving B.
    _stopOnClipChangedStates.push_back({effect, CurrentStateId()});
}

void AnimationSoundReceiver::OnEnable() {
    // References already set are kept; the object is searched only for those that are empty.
    if (_animator.Get() == nullptr) _animator = GetComponent<engine::Animator>();
    if (_animation.Get() == nullptr) _animation = GetComponent<engine::LegacyAnimation>();
    // One layer is all the engine's animator has.
    if (HasController(_animator.Get())) animatorLayerIndex = 0;
}

void AnimationSoundReceiver::OnDisable() {
    for (const SoundState& state : _stopOnDisableStates)
        Stop(state);
    // Emptied so that the next disable stops only what was started after this one.
    _stopOnDisableStates.clear();
}

void AnimationSoundReceiver::Update() {
    if (!sceneObject().activeSelf() || !HasAnimation()) return;
    const std::string current = CurrentStateId();
    const bool ended = CurrentClipEnded();
    // The predicate also does the stopping. It runs once per entry, so a removed entry is stopped
    // once. An entry recorded under "Idle" goes as soon as the current id is "Run", or under the
    // same id once a legacy clip has stopped playing. An entry whose effect is gone is dropped,
    // and Stop does nothing for it.
    std::erase_if(_stopOnClipChangedStates, [&](const SoundState& state) {
        const bool stop = state.Effect.Get() == nullptr || state.StateIdWhenStarted != current || ended;
        if (stop) Stop(state);
        return stop;
    });
}

// The two lists of started sounds are run-time state and are not among the fields.
void AnimationSoundReceiver::Reflect(engine::TypeBuilder<AnimationSoundReceiver>& t) {
    t.Field("_animator", &AnimationSoundReceiver::_animator)
        .Field("_animation", &AnimationSoundReceiver::_animation)
        .Field("fadeStopTimeOnForceStop", &AnimationSoundReceiver::fadeStopTimeOnForceStop)
        .Field("animatorLayerIndex", &AnimationSoundReceiver::animatorLayerIndex)
        .Field("AnimSoundPair", &AnimationSoundReceiver::AnimSoundPair)
        .Method("PlaySfx", &AnimationSoundReceiver::PlaySfx)
        .Method("PlaySfx3D", &AnimationSoundReceiver::PlaySfx3D)
        .Method("PlaySfxStopOnDisable", &AnimationSoundReceiver::PlaySfxStopOnDisable)
        .Method("PlaySfx3DStopOnDisable", &AnimationSoundReceiver::PlaySfx3DStopOnDisable)
        .Method("PlaySfxStopOnClipChanged", &AnimationSoundReceiver::PlaySfxStopOnClipChanged)
        .Method("PlaySfx3DStopOnClipChanged", &AnimationSoundReceiver::PlaySfx3DStopOnClipChanged)
        .Method("PlaySound", &AnimationSoundReceiver::PlaySound)
        .Method("PlaySound3D", &AnimationSoundReceiver::PlaySound3D);
}

namespace {
const engine::TypeRegistrar<AnimationSoundReceiver> registrar("AnimationSoundReceiver");
}  // namespace

}  // namespace vexa
