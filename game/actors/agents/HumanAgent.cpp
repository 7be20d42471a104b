/*
 * Files the given component in the world registry under the HumanAgent type, doing nothing when
 * there is no registry, and counts a death as one achievement step before the base class handles
 * it.
 */
#include "game/actors/agents/HumanAgent.h"

#include "engine/reflect/Reflect.h"
#include "game/core/level/AchievementCounter.h"
#include "game/core/world/WorldObjectRegistry.h"

namespace vexa {

void HumanAgent::Register(engine::Component& registryObject) {
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance())
        registry->Register<HumanAgent>(&registryObject);
}

void HumanAgent::Unregister(engine::Component& registryObject) {
    // Uses the same type and pointer as Register, so the two calls match.
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance())
        registry->Unregister<HumanAgent>(&registryObject);
}

void HumanAgent::OnDeath(const IAttackInfoProvider& attack) {
    AchievementCounter::AddAchievement(AchievementType::Ghouls, 1);
    AIAgent::OnDeath(attack);
}

void HumanAgent::Reflect(engine::TypeBuilder<HumanAgent>& t) {
    t.Base<AIAgent>();
}

namespace {
const engine::TypeRegistrar<HumanAgent> registrar("HumanAgent");
}

}  // namespace vexa
