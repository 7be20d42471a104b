// Plays a timeline of a set duration: started on activation or by hand, advanced on scaled or unscaled time, holding
// at its end or stopping there, with a stopped event.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

class TimelineDirector : public Component {
public:
    enum class WrapMode { Hold = 0, None = 1, Loop = 2 };
    enum class UpdateMode { GameTime = 0, UnscaledGameTime = 1 };

    double duration = 0.0;
    bool playOnAwake = true;
    WrapMode extrapolationMode = WrapMode::Hold;
    UpdateMode timeUpdateMode = UpdateMode::GameTime;

    void Play();
    void Pause() { playing_ = false; }
    void Resume() { playing_ = true; }
    void Stop();
    bool isPlaying() const { return playing_; }
    double time() const { return time_; }
    void SetTime(double t) { time_ = t; }

    Event<TimelineDirector&> stopped;

    void OnEnable() override;
    void Update() override;

    static void Reflect(TypeBuilder<TimelineDirector>& t);

private:
    double time_ = 0.0;
    bool playing_ = false;
};

}  // namespace engine
