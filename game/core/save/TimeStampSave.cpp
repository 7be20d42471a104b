/*
 * Binds the two timestamps to their stored names as separate fields, so each is kept
 * independently, and registers the type by name.
 */
#include "game/core/save/TimeStampSave.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void TimeStampSave::Reflect(engine::TypeBuilder<TimeStampSave>& t) {
    t.Field("_breakPowerUpTimestamp", &TimeStampSave::_breakPowerUpTimestamp);
    t.Field("_energyGenerationTimestamp", &TimeStampSave::_energyGenerationTimestamp);
}

namespace {
const engine::TypeRegistrar<TimeStampSave> registrar("TimeStampSave");
}

}  // namespace vexa
