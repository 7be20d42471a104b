/*
 * Stores an egg's planting time and duration, and works out the time left from a clock value the
 * caller passes in.
 */
#include "game/core/save/EggSave.h"

#include <algorithm>

#include "engine/core/Saturating.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

void EggSave::Plant(std::int64_t plantedAt, int duration) {
    _plantedAt = std::max<std::int64_t>(plantedAt, 1);
    _duration = std::max(duration, 0);
    GameProgressMark::Set();
}

void EggSave::Unplant() {
    _plantedAt = 0;
    _duration = 0;
    GameProgressMark::Set();
}

int EggSave::SecondsLeftAt(std::int64_t now) const {
    // Plant already keeps this at 0 or more, but a loaded record does not pass through Plant.
    const int duration = std::max(_duration, 0);
    // Both come from a stored text and the device clock: neither is trusted not to overflow.
    const std::int64_t elapsed = std::max<std::int64_t>(0, engine::Saturating::Subtract(now, _plantedAt));
    // Planted at 100 for 60 seconds: at 130 there are 30 left, at 90 still 60, and at 500 the
    // elapsed time is capped to 60, leaving 0.
    return static_cast<int>(std::max<std::int64_t>(0, duration - std::min<std::int64_t>(elapsed, duration)));
}

void EggSave::Reflect(engine::TypeBuilder<EggSave>& t) {
    t.Field("_agentType", &EggSave::_agentType)
        .Field("_plantedAt", &EggSave::_plantedAt)
        .Field("_duration", &EggSave::_duration);
}

namespace {
const engine::TypeRegistrar<EggSave> registrar("EggSave");
}

}  // namespace vexa
