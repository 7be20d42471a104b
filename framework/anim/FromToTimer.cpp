/*
 * Advances a loop clock and sends its eased progress to the subclass. Update feeds frame time to
 * UpdateDeltaTime, which waits out the delays, sends a value, then either advances the clock or
 * closes the loop through CompleteStep. Restart resets the counters that all of these share.
 */
#include "framework/anim/FromToTimer.h"

#include <cmath>
#include <limits>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "framework/utils/Random.h"

namespace vexa {

FromToEasingFunction FromToTimer::Easing() {
    if (_easing == nullptr) _easing = &FromToEasing::Linear;
    return _easing;
}

float FromToTimer::GetT() {
    const float value = Easing()(0.0f, 1.0f, Ratio());
    return reverse ? 1.0f - value : value;
}

// Counts the loops only, without delays: 3 loops of 0.5 s give 1.5.
float FromToTimer::GetTotalDuration() const {
    if (loops < 0) return std::numeric_limits<float>::max();
    return duration * static_cast<float>(loops);
}

void FromToTimer::Restart() {
    loopsPassed = 0;
    perLoopDelayElapsed = 0.0f;
    initialDelayElapsed = 0.0f;
    timeElapsed = 0.0f;
    reverse = false;
    loopStarted = false;
}

void FromToTimer::UpdateDeltaTime(float deltaTime) {
    if (duration == 0.0f || loops == 0) return;
    if (loops >= 1 && loopsPassed >= loops) return;
    if (!loopStarted) {
        // Runs once per Restart, as CompleteStep does not reset this counter. The per-loop delay
        // follows it, before the first loop as well.
        if (initialDelayElapsed < startDelay) {
            initialDelayElapsed += deltaTime;
            return;
        }
        if (perLoopDelayElapsed < perLoopDelay) {
            perLoopDelayElapsed += deltaTime;
            return;
        }
        loopStarted = true;
        onLoopStarted.Invoke();
    }
    // Sending before advancing shows the loop's starting value. With a duration of 0.5 and steps
    // of 0.2, the ratios sent are 0, 0.4, 0.8 and 1.2; the fourth call then ends the loop.
    SendUpdate(GetT());
    if (timeElapsed < duration) {
        timeElapsed += deltaTime;
    } else {
        CompleteStep();
    }
}

void FromToTimer::FastForward() {
    if (loops >= 1) {
        loopsPassed = loops;
        onAllLoopsCompleted.Invoke();
    }
    // Sends the plain end value, without easing or reverse. An endless timer gets this update too,
    // but no completion event.
    if (enabled()) SendUpdate(1.0f);
}

float FromToTimer::Remainder(float time) const {
    return duration != 0.0f ? std::fmod(time, duration) : 0.0f;
}

void FromToTimer::OverrideTimeElapsed(float time) {
    timeElapsed = Remainder(time);
}

void FromToTimer::CompleteStep() {
    // The overshoot carries into the next loop: 0.6 of 0.5 leaves 0.1.
    timeElapsed = Remainder(timeElapsed);
    perLoopDelayElapsed = 0.0f;
    ++loopsPassed;
    // The last loop raises only the all-completed event, not the per-loop one as well.
    if (loops >= 1 && loopsPassed >= loops) {
        onAllLoopsCompleted.Invoke();
    } else {
        onLoopCompleted.Invoke();
    }
    loopStarted = false;
}

void FromToTimer::OnEnable() {
    if (enableBehaviour != EnableBehaviour::Continue) {
        Restart();
        if (enableBehaviour == EnableBehaviour::Randomize) timeElapsed = Random::Range(0.0f, duration);
    }
    // Shows the current value at once, before any delay has run out.
    if (engine::Application::isPlaying()) SendUpdate(GetT());
}

void FromToTimer::Update() {
    UpdateDeltaTime(useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime());
}

void FromToTimer::Reflect(engine::TypeBuilder<FromToTimer>& t) {
    t.Field("reverse", &FromToTimer::reverse)
        .Field("onLoopStarted", &FromToTimer::onLoopStarted)
        .Field("onLoopCompleted", &FromToTimer::onLoopCompleted)
        .Field("onAllLoopsCompleted", &FromToTimer::onAllLoopsCompleted)
        .Field("startDelay", &FromToTimer::startDelay)
        .Field("duration", &FromToTimer::duration)
        .Field("loops", &FromToTimer::loops)
        .Field("perLoopDelay", &FromToTimer::perLoopDelay)
        .Field("enableBehaviour", &FromToTimer::enableBehaviour)
        .Field("useUnscaledTime", &FromToTimer::useUnscaledTime);
    t.Method("Restart", &FromToTimer::Restart).Method("FastForward", &FromToTimer::FastForward);
}

namespace {
const engine::TypeRegistrar<FromToTimer> registrar("FromToTimer");
}

}  // namespace vexa
