/*
 * Advances a timed run by one frame per `Perform` call: the first call opens the bar and the start
 * clip, the following ones add frame time, and the call that finds the duration reached commits.
 * Clips change through `Play`, which remembers the state and clip in use, and the start clip's end
 * callback leads on to the loop. A subclass has to override `IsAvailable`, or the progress reads
 * as 0.
 */
#include "game/actors/player/PlayerProgressingAction.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipTransition.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/bars/ProgressBar.h"
#include "game/actors/player/Player.h"

namespace vexa {

namespace {
constexpr float kFade = 0.1f;

const engine::ClipTransition* ClipOf(const Animation* animation) {
    return animation != nullptr ? animation->GetClip() : nullptr;
}

const engine::AnimationClip* ClipAssetOf(const Animation* animation) {
    const engine::ClipTransition* transition = ClipOf(animation);
    return transition != nullptr ? transition->Clip.Get() : nullptr;
}
}  // namespace

void PlayerProgressingAction::Init(vexa::Player& player) {
    _player = engine::Ref<vexa::Player>(&player);
    // Measured once here and used by `Perform` to time the end clip: with a duration of 3 s and an
    // end clip of 0.5 s, the clip is asked for once progress passes 2.5.
    const engine::ClipTransition* end = ClipOf(_endAnimation.Get());
    _endDuration = end != nullptr ? end->MaximumDuration() : 0.0f;
}

float PlayerProgressingAction::GetProgress() const {
    const float duration = Duration();
    // Progress is not clamped, so the ratio can pass 1 on the frame that crosses the duration.
    return Available() && duration > 0.0f ? _progress / duration : 0.0f;
}

float PlayerProgressingAction::TimeLeft() const {
    return Available() ? Duration() - _progress : std::numeric_limits<float>::max();
}

void PlayerProgressingAction::Perform() {
    // Tested before time is added, so the crossing frame still raises `Progress` and the commit
    // follows on the next call. The progress is zeroed first, so handlers of the commit already
    // see a fresh run.
    if (_progress >= Duration()) {
        _progress = 0.0f;
        Commit();
        Completed.Raise();
        return;
    }
    if (_progress == 0.0f) {
        if (ProgressBar* bar = _progressBar.Get()) bar->Init(this);
        Started.Raise();
        PlayStart();
    }
    _progress += engine::Time::deltaTime();
    Progressing();
    Progress.Raise();
    // So that the end clip ends with the duration.
    if (Duration() < _progress + _endDuration) Play(_endAnimation.Get(), false);
}

void PlayerProgressingAction::PlayStart() {
    Play(_startAnimation.Get(), true);
    // `Play` may have changed nothing, and then the callback must not land on the state of some
    // other clip.
    if (_state == nullptr || _stateClip != ClipAssetOf(_startAnimation.Get())) return;
    const engine::Ref<PlayerProgressingAction> self(this);
    _state->Events().SetOnEnd([self] {
        if (PlayerProgressingAction* action = self.Get()) action->OnStartEnded();
    });
}

void PlayerProgressingAction::OnStartEnded() {
    // A run cancelled or moved on to its end clip meanwhile has no loop to go to.
    if (_stateClip == nullptr || _stateClip != ClipAssetOf(_startAnimation.Get())) return;
    Play(_loopingAnimation.Get(), false);
}

void PlayerProgressingAction::Play(const Animation* animation, bool fromStart) {
    const engine::ClipTransition* transition = ClipOf(animation);
    engine::AnimationPlayer* player = _animationPlayer.Get();
    if (transition == nullptr || player == nullptr) return;
    // `Perform` asks for the end clip on every frame of the tail; this return keeps it from
    // starting over.
    if (_state != nullptr && _stateClip == transition->Clip.Get()) return;
    engine::AnimationState* state = player->Play(*transition, kFade, engine::FadeMode::FixedSpeed);
    if (state == nullptr) return;
    if (fromStart) state->SetTime(0.0f);
    _state = state;
    _stateClip = transition->Clip.Get();
}

void PlayerProgressingAction::CancelProgress() {
    // Forgetting the clip makes a late `OnStartEnded` do nothing and lets the next run play the
    // same start clip, which `Play` would otherwise skip as already running.
    _state = nullptr;
    _stateClip = nullptr;
    _progress = 0.0f;
    Canceled.Raise();
}

void PlayerProgressingAction::Reflect(engine::TypeBuilder<PlayerProgressingAction>& t) {
    t.Base<PlayerAction>()
        .Field("_progressBar", &PlayerProgressingAction::_progressBar)
        .Field("_animationPlayer", &PlayerProgressingAction::_animationPlayer)
        .Field("_startAnimation", &PlayerProgressingAction::_startAnimation)
        .Field("_loopingAnimation", &PlayerProgressingAction::_loopingAnimation)
        .Field("_endAnimation", &PlayerProgressingAction::_endAnimation);
}

namespace {
const engine::TypeRegistrar<PlayerProgressingAction> registrar("PlayerProgressingAction");
}

}  // namespace vexa
