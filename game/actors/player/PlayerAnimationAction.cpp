#include "game/actors/player/PlayerAnimationAction.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipTransition.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/player/Player.h"

namespace vexa {

namespace {
constexpr float kFadeIn = 0.1f;
constexpr float kFadeOut = 0.2f;
}  // namespace

void PlayerAnimationAction::Init(Player& player) {
    if (Player* previous = _player.Get())
        previous->AnimationEnqueued.Remove(this, &PlayerAnimationAction::OnAnimationEnqueued);
    _player = engine::Ref<Player>(&player);
    _animationPlayer = engine::Ref<engine::AnimationPlayer>(player.AnimationPlayer());
    player.AnimationEnqueued.Add(this, &PlayerAnimationAction::OnAnimationEnqueued);
}

void PlayerAnimationAction::OnDestroy() {
    // The end handler points back here.
    if (_animationPlayer.Get() != nullptr && _state != nullptr) _state->Events().SetOnEnd(nullptr);
    if (Player* player = _player.Get())
        player->AnimationEnqueued.Remove(this, &PlayerAnimationAction::OnAnimationEnqueued);
}

void PlayerAnimationAction::OnAnimationEnqueued(Animation* animation) {
    _animations.emplace_back(animation);
    PlayNext();
}

void PlayerAnimationAction::Cancel() {
    _animations.clear();
    _playing = false;
}

void PlayerAnimationAction::PlayNext() {
    if (_playing || _animations.empty()) return;
    const Animation* animation = _animations.front().Get();
    _animations.pop_front();
    engine::AnimationPlayer* player = _animationPlayer.Get();
    const engine::ClipTransition* transition = animation != nullptr ? animation->GetClip() : nullptr;
    // Nothing to play must not hold the turn for ever.
    if (player == nullptr || transition == nullptr) return;
    engine::AnimationLayer& layer = player->Layers(Layer);
    engine::AnimationState* state = layer.Play(*transition, kFadeIn, engine::FadeMode::FixedSpeed);
    if (state == nullptr) return;
    // The last clip's fade-out would stop this one when it got to 0: the layer comes back in.
    if (layer.TargetWeight() == 0.0f) layer.StartFade(1.0f, kFadeIn);
    _playing = true;
    _state = state;
    // A clip played before sits past its end; a one-shot starts over.
    if (!transition->normalizedStartTime) state->SetTime(0.0f);
    // The clip ends at its end only: no second end at a point taken from its length in seconds.
    state->Events().SetOnEnd([this] { OnAnimationEnd(); });
}

void PlayerAnimationAction::OnAnimationEnd() {
    _playing = false;
    if (engine::AnimationPlayer* player = _animationPlayer.Get()) player->Layers(Layer).StartFade(0.0f, kFadeOut);
}

void PlayerAnimationAction::Reflect(engine::TypeBuilder<PlayerAnimationAction>& t) {
    t.Base<PlayerAction>();
}

namespace {
const engine::TypeRegistrar<PlayerAnimationAction> registrar("PlayerAnimationAction");
}

}  // namespace vexa
