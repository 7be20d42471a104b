#include "game/core/remote/Achievement.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

// The comparison is strict, so a reached target gives the next one: with targets 10, 50, 100,
// status 10 gives 50 and status 100 gives 100.
int Achievement::GetTargetByStatus(int status) const {
    for (int target : targets) {
        if (target > status) return target;
    }
    return targets.empty() ? 0 : targets.back();
}

void Achievement::Reflect(engine::TypeBuilder<Achievement>& t) {
    t.Field("name", &Achievement::name).Field("type", &Achievement::type).Field("targets", &Achievement::targets);
}

namespace {
const engine::TypeRegistrar<Achievement> registrar("Achievement");
}

}  // namespace vexa
