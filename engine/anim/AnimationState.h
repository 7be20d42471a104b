// One playable thing on a layer of an AnimationPlayer (a clip, a mixer): its time, speed, weight and fade, and the
// event sequence it raises. The player owns its states; a pointer to one stays valid while the player lives.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/anim/AnimationEventSequence.h"
#include "engine/anim/AnimationTypes.h"
#include "engine/core/Arena.h"

namespace engine {

class AnimationClip;
class AnimationLayer;
class AnimationPlayer;

// Made in the arena of the player that makes it (see AnimationPlayer), else on the heap.
class AnimationState : public ArenaPlaced {
public:
    virtual ~AnimationState() = default;

    // The clip a plain clip state plays; none for a mixer.
    virtual AnimationClip* Clip() const { return nullptr; }
    // Seconds of one pass at speed 1.
    virtual float Length() const = 0;
    virtual bool IsLooping() const = 0;

    float Time() const { return time_; }
    void SetTime(float seconds);
    // Time over length: 2.5 is halfway through a looping clip's third pass.
    float NormalizedTime() const;
    void SetNormalizedTime(float normalized);
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    bool IsPlaying() const { return playing_; }
    void Play() { playing_ = true; }
    // Weight 0, time 0, paused.
    void Stop();

    float Weight() const { return weight_; }
    void SetWeight(float weight);
    float TargetWeight() const { return targetWeight_; }
    bool IsFading() const { return fadeSpeed_ > 0.0f; }
    // A fade to 0 stops the state once it gets there.
    void StartFade(float targetWeight, float duration, FadeMode mode = FadeMode::FixedDuration);

    AnimationEventSequence& Events() { return events_; }
    // Replaces the whole sequence.
    void SetEvents(AnimationEventSequence events);

    AnimationLayer* Layer() const { return layer_; }

protected:
    // After the time moved, so a mixer can carry its children along.
    virtual void OnTimeChanged() {}
    // The clips whose authored events this state raises, each with the length its event times are counted in (a
    // plain state's own clip; a mixer's weighted children). A slot may give none.
    virtual std::size_t EventClipCount() const { return Clip() != nullptr ? 1 : 0; }
    virtual AnimationClip* EventClip(std::size_t index, float& length) const;
    // For a length that changed under the state (a mixer's blend): the same point of the pass, no events, no jump.
    void RescaleTime(float normalized, float length) { time_ = normalized * length; }

private:
    friend class AnimationLayer;

    void Advance(float deltaTime);
    void UpdateFade(float deltaTime);
    void FireEvents(float from, float to);

    AnimationLayer* layer_ = nullptr;
    AnimationPlayer* player_ = nullptr;
    AnimationEventSequence events_;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    float weight_ = 0.0f;
    float targetWeight_ = 0.0f;
    float fadeSpeed_ = 0.0f;
    bool playing_ = false;
    // Set when the time was put somewhere by hand, so events at that very time fire on the next advance.
    bool fromHere_ = true;
    // Bumped by every jump of the time, so a callback that moves the time ends this advance's events.
    std::uint32_t timeVersion_ = 0;
};

}  // namespace engine
