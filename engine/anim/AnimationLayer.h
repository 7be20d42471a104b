// One layer of an AnimationPlayer: a weight with its fade, an additive flag and mask, and the states it cross-fades
// between. A layer at weight 0 that is asked to play fades itself in rather than its states.
#pragma once

#include <vector>

#include "engine/anim/AnimationTypes.h"
#include "engine/anim/AvatarMask.h"
#include "engine/core/Arena.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationClip;
class AnimationPlayer;
class AnimationState;
class ITransition;

// Made in its player's arena (see AnimationPlayer).
class AnimationLayer : public ArenaPlaced {
public:
    using StateList = std::vector<AnimationState*, ArenaAllocator<AnimationState*>>;

    AnimationLayer(AnimationPlayer& player, int index) : player_(&player), index_(index) {}

    int Index() const { return index_; }
    float Weight() const { return weight_; }
    void SetWeight(float weight);
    float TargetWeight() const { return targetWeight_; }
    // Over `duration` whatever the distance; a fade to 0 stops the layer's states once it gets there.
    void StartFade(float targetWeight, float duration = 0.25f);

    bool IsAdditive() const { return additive_; }
    void SetAdditive(bool additive) { additive_ = additive; }
    AvatarMask* Mask() const { return mask_.Get(); }
    void SetMask(AvatarMask* mask) { mask_ = mask; }

    // Plays at once (fade 0) or cross-fades; the state goes on from its time unless the transition sets one.
    AnimationState* Play(AnimationClip* clip, float fadeDuration = 0.0f, FadeMode mode = FadeMode::FixedSpeed);
    AnimationState* Play(const ITransition& transition);
    AnimationState* Play(const ITransition& transition, float fadeDuration, FadeMode mode = FadeMode::FixedSpeed);
    AnimationState* Play(AnimationState& state, float fadeDuration = 0.0f, FadeMode mode = FadeMode::FixedSpeed);

    // Every state stopped and the weight 0.
    void Stop();
    AnimationState* CurrentState() const { return current_; }
    bool IsPlayingClip(const AnimationClip* clip) const;
    const StateList& States() const { return states_; }

private:
    friend class AnimationPlayer;

    void Adopt(AnimationState& state);
    void Advance(float deltaTime);

    AnimationPlayer* player_;
    int index_;
    StateList states_;  // in creation order; the player owns them
    AnimationState* current_ = nullptr;
    Ref<AvatarMask> mask_;
    float weight_ = 0.0f;
    float targetWeight_ = 0.0f;
    float fadeSpeed_ = 0.0f;
    bool additive_ = false;
};

}  // namespace engine
