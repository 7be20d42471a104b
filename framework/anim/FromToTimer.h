// `FromToTimer`: the timer and loop machine of the from-to components: start and per-loop delays, a number of loops
// (negative: endless), ping-pong by `reverse`, and an easing; subclasses decide what the eased progress drives.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/EventList.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/anim/FromToEasing.h"
#include "framework/anim/FromToTypes.h"

namespace vexa {

class FromToTimer : public engine::Component {
public:
    // Linear when none is set.
    FromToEasingFunction Easing();
    void Easing(FromToEasingFunction easing) { _easing = easing; }

    // easing(0, 1, timeElapsed / duration), mirrored while `reverse`; the ratio is not clamped.
    float GetT();
    // The largest finite float for an endless timer.
    float GetTotalDuration() const;
    float GetDuration() const { return duration; }
    void SetInitialDelay(float value) { startDelay = value; }
    void Restart();
    // One step: the value for the time reached so far is sent, then the time advances (or the loop ends).
    void UpdateDeltaTime(float deltaTime);

    virtual void FastForward();
    virtual void SendUpdate(float) {}
    virtual void OverrideTimeElapsed(float time);
    virtual void CompleteStep();

    int LoopsPassed() const { return loopsPassed; }
    float TimeElapsed() const { return timeElapsed; }
    bool Reversed() const { return reverse; }

    void OnEnable() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<FromToTimer>& t);

protected:
    // The loop ratio; 0 for a zero-length loop, which never runs.
    float Ratio() const { return duration != 0.0f ? timeElapsed / duration : 0.0f; }
    // The remainder of `time` divided by the duration (0 for a zero-length loop).
    float Remainder(float time) const;

    FromToEasingFunction _easing = nullptr;
    bool reverse = false;
    bool loopStarted = true;
    float timeElapsed = 0.0f;
    float perLoopDelayElapsed = 0.0f;
    float initialDelayElapsed = 0.0f;
    engine::EventList onLoopStarted;
    engine::EventList onLoopCompleted;
    engine::EventList onAllLoopsCompleted;
    float startDelay = 0.0f;
    float duration = 0.5f;
    int loops = 1;
    float perLoopDelay = 0.0f;
    int loopsPassed = 0;
    vexa::EnableBehaviour enableBehaviour = vexa::EnableBehaviour::Restart;
    bool useUnscaledTime = false;
};

}  // namespace vexa
