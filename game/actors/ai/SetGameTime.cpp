/*
 * Copies the game clock into a shared float and succeeds in the same tick.
 */
#include "game/actors/ai/SetGameTime.h"

#include "framework/core/GameTime.h"

namespace vexa {

engine::bt::TaskStatus SetGameTime::OnTick() {
    // A snapshot: the variable does not follow the clock between ticks.
    timer.SetValue(GameTime::TimePassed());
    return engine::bt::TaskStatus::Success;
}

void SetGameTime::Reflect(engine::bt::TaskBuilder<SetGameTime>& t) {
    t.Input("timer", &SetGameTime::timer);
}

namespace {
const engine::bt::TaskRegistrar<SetGameTime> registrar("SetGameTime");
}

}  // namespace vexa
