/*
 * Registers the quest with reflection by name, declaring `Quest` as base and nothing more.
 */
#include "game/core/config/quests/RecruitMinionsQuest.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void RecruitMinionsQuest::Reflect(engine::TypeBuilder<RecruitMinionsQuest>& t) {
    t.Base<Quest>();
}

namespace {
const engine::TypeRegistrar<RecruitMinionsQuest> registrar("RecruitMinionsQuest");
}

}  // namespace vexa
