// `PlayerProgressingAction`: the base of a timed action the player performs standing still: a start, a looping and
// an end clip, a world progress bar filling over its duration, and its effect committed when the time is up.
// Moving cancels it; a subclass says what it commits, how long it takes and when it is offered.
#pragma once

#include <limits>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/bars/IProgressProvider.h"
#include "game/actors/player/PlayerAction.h"

namespace engine {
class AnimationClip;
class AnimationPlayer;
class AnimationState;
}  // namespace engine

namespace vexa {

class Animation;
class ProgressBar;

class PlayerProgressingAction : public PlayerAction, public IProgressProvider {
public:
    void Init(vexa::Player& player) override;
    bool IsAvailable() override { return false; }
    void Perform() override;
    void Cancel() override { CancelProgress(); }

    // Progress while available; 0 otherwise.
    float GetProgress() const override;
    // The largest finite float while not available.
    float TimeLeft() const override;
    bool CanShowProgress() const override { return true; }
    // Seconds one run takes.
    virtual float Duration() const = 0;

    void ResetProgress() { _progress = 0.0f; }
    vexa::Player* Player() const { return _player.Get(); }
    engine::AnimationPlayer* AnimationPlayer() const { return _animationPlayer.Get(); }
    float ElapsedProgress() const { return _progress; }

    static void Reflect(engine::TypeBuilder<PlayerProgressingAction>& t);

protected:
    // The effect of a completed run.
    virtual void Commit() = 0;
    // Each frame of a run.
    virtual void Progressing() {}
    virtual void CancelProgress();
    virtual void PlayStart();

private:
    // The selection's availability check is not const; asking it changes nothing.
    bool Available() const { return const_cast<PlayerProgressingAction*>(this)->IsAvailable(); }
    void Play(const Animation* animation, bool fromStart);
    void OnStartEnded();

    engine::Ref<ProgressBar> _progressBar;
    engine::Ref<engine::AnimationPlayer> _animationPlayer;
    engine::Ref<Animation> _startAnimation;
    engine::Ref<Animation> _loopingAnimation;
    engine::Ref<Animation> _endAnimation;
    engine::Ref<vexa::Player> _player;
    float _progress = 0.0f;
    // The state that plays now; read only while its clip is the one `_stateClip` names.
    engine::AnimationState* _state = nullptr;
    const engine::AnimationClip* _stateClip = nullptr;
    float _endDuration = 0.0f;
};

}  // namespace vexa
