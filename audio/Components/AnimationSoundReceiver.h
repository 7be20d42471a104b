// Sounds that animation clips start by name and that end with what the animation does: at the next disable, or when
// the animation state they started in changes or its clip ends. Every sound is owned by this object's transform.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/Modules/Core/Sounds.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class Animator;
class LegacyAnimation;
}  // namespace engine

namespace vexa {

class SoundEffect;

class AnimationSoundReceiver : public engine::Component {
public:
    enum class SoundModeTypeId : std::int32_t { TwoDimensional = 0, ThreeDimensional = 1 };
    struct SoundState {
        engine::Ref<SoundEffect> Effect;
        std::string StateIdWhenStarted;
    };

    AnimationSoundReceiver();
    ~AnimationSoundReceiver() override;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::LegacyAnimation> _animation;
    float fadeStopTimeOnForceStop = 0.3f;
    int animatorLayerIndex = 0;
    Sounds::SoundDictionary AnimSoundPair;

    void PlaySfx(SoundEffect* effect);
    void PlaySfx3D(SoundEffect* effect);
    void PlaySfxStopOnDisable(SoundEffect* effect);
    void PlaySfx3DStopOnDisable(SoundEffect* effect);
    // Played once the animation is out of any blend, so the sound belongs to the state it settles in.
    void PlaySfxStopOnClipChanged(SoundEffect* effect);
    void PlaySfx3DStopOnClipChanged(SoundEffect* effect);
    void PlaySound(const std::string& argument);
    void PlaySound3D(const std::string& argument);
    void FadeOutSfx(SoundEffect* effect, float time);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The animation as the checks read it.
    std::string CurrentStateId() const;
    bool HasAnimation() const;
    bool InTransition() const;
    bool CurrentClipEnded() const;

    const std::vector<SoundState>& stopOnDisableStates() const { return _stopOnDisableStates; }
    const std::vector<SoundState>& stopOnClipChangedStates() const { return _stopOnClipChangedStates; }

    static void Reflect(engine::TypeBuilder<AnimationSoundReceiver>& t);

private:
    void Play(SoundEffect* effect, SoundModeTypeId mode);
    void Stop(const SoundState& state);
    SoundEffect* Find(const std::string& key) const;
    engine::Routine PlayWhenStable(engine::Ref<SoundEffect> effect, SoundModeTypeId mode);

    std::vector<SoundState> _stopOnDisableStates;
    std::vector<SoundState> _stopOnClipChangedStates;
};

}  // namespace vexa
