/*
 * Holds the copying, timing and unlock check of one action level. Copies carry the loot and the
 * authored duration but never the unlock rule, which has a single owner, so a copied requirement
 * counts as unlocked until it is given a rule.
 */
#include "game/progression/buildings/BuildingActionRequirement.h"

#include "engine/core/Math.h"
#include "engine/reflect/Reflect.h"
#include "game/core/remote/Remote.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<BuildingActionRequirement> registrar("BuildingActionRequirement");
}

BuildingActionRequirement::BuildingActionRequirement(const BuildingActionRequirement& other)
    : loot(other.loot), duration(other.duration) {}

BuildingActionRequirement& BuildingActionRequirement::operator=(const BuildingActionRequirement& other) {
    loot = other.loot;
    duration = other.duration;
    // The target's former rule goes too, so assignment leaves the same state as copy construction.
    _actionCondition.reset();
    return *this;
}

int BuildingActionRequirement::Duration() const {
    // An authored 30 at a multiplier of 0.75 is 22.5 and gives 22.
    return engine::math::RoundToInt(static_cast<float>(duration) * Remote::GetBuildingActionTimerMultiplier());
}

bool BuildingActionRequirement::IsConditionMet() const {
    return _actionCondition == nullptr || _actionCondition->IsConditionMet();
}

void BuildingActionRequirement::Reflect(engine::TypeBuilder<BuildingActionRequirement>& t) {
    t.Field("loot", &BuildingActionRequirement::loot)
        .Field("duration", &BuildingActionRequirement::duration)
        .Field("_actionCondition", &BuildingActionRequirement::_actionCondition);
}

}  // namespace vexa
