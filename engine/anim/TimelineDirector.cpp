/*
 * Runs a clock up to the duration and then wraps, holds or stops, as extrapolationMode says. Play
 * only starts the clock, while Update moves it and handles the end. The stopped event comes from
 * Stop on a running director or from reaching the end in None mode, in both cases after the state
 * has settled.
 */
#include "engine/anim/TimelineDirector.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void TimelineDirector::OnEnable() {
    // The playing flag outlives a deactivation, so a director that was still running carries on
    // from its time.
    if (playOnAwake && !playing_) Play();
}

void TimelineDirector::Play() {
    // A finished director starts over, while one paused at 1.5 of 4 seconds goes on from there. In
    // Loop mode a time past the end is left for Update to wrap.
    if (time_ >= duration && extrapolationMode != WrapMode::Loop) time_ = 0.0;
    playing_ = true;
}

void TimelineDirector::Stop() {
    // Remembers whether it was running, so a second Stop, or one on a paused director, rewinds
    // without raising the event.
    const bool was = playing_;
    playing_ = false;
    time_ = 0.0;
    if (was) stopped.Raise(*this);
}

void TimelineDirector::Update() {
    if (!playing_) return;
    const float dt = timeUpdateMode == UpdateMode::UnscaledGameTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    time_ += dt;
    if (time_ < duration) return;
    switch (extrapolationMode) {
        case WrapMode::Loop:
            // A time of 4.5 with duration 4 becomes 0.5. A zero duration pins the time to 0, since
            // fmod by zero gives NaN.
            time_ = duration > 0.0 ? std::fmod(time_, duration) : 0.0;
            break;
        case WrapMode::Hold:
            // Holds its last frame: still playing, the time stays at the end.
            time_ = duration;
            break;
        case WrapMode::None:
            // Unlike Stop, this leaves the time at the end. The flag drops before the event, so a
            // handler may call Play, which then rewinds and runs again.
            time_ = duration;
            playing_ = false;
            stopped.Raise(*this);
            break;
    }
}

void TimelineDirector::Reflect(TypeBuilder<TimelineDirector>& t) {
    t.Field("duration", &TimelineDirector::duration)
        .Field("playOnAwake", &TimelineDirector::playOnAwake)
        .Field("extrapolationMode", &TimelineDirector::extrapolationMode)
        .Field("timeUpdateMode", &TimelineDirector::timeUpdateMode);
    t.Method("Play", &TimelineDirector::Play).Method("Stop", &TimelineDirector::Stop);
}

namespace {
const EnumRegistrar<TimelineDirector::WrapMode> wrapRegistrar("TimelineWrapMode",
                                                              {{"Hold", TimelineDirector::WrapMode::Hold},
                                                               {"None", TimelineDirector::WrapMode::None},
                                                               {"Loop", TimelineDirector::WrapMode::Loop}});
const EnumRegistrar<TimelineDirector::UpdateMode> updateRegistrar("TimelineUpdateMode",
                                                                  {{"GameTime", TimelineDirector::UpdateMode::GameTime},
                                                                   {"UnscaledGameTime",
                                                                    TimelineDirector::UpdateMode::UnscaledGameTime}});
const TypeRegistrar<TimelineDirector> registrar("TimelineDirector");
}  // namespace

}  // namespace engine
