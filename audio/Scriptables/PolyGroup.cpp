/*
 * Registers the group with reflection: its delay, its concurrency limit and the flag that decides
 * whether that delay counts.
 */
#include "audio/Scriptables/PolyGroup.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void PolyGroup::Reflect(engine::TypeBuilder<PolyGroup>& t) {
    t.Field("MinimumDelayForGroup", &PolyGroup::MinimumDelayForGroup)
        .Field("MaxConcurrentSoundsForGroup", &PolyGroup::MaxConcurrentSoundsForGroup)
        .Field("UseSoundEffectMinimumTime", &PolyGroup::UseSoundEffectMinimumTime);
}

namespace {
const engine::TypeRegistrar<PolyGroup> registrar("PolyGroup");
}

}  // namespace vexa
