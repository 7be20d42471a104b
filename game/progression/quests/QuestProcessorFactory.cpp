/*
 * Turns a quest definition into its running processor through a table keyed by the quest's exact
 * class. The table is filled with the built-in kinds on first use, and Register adds to it or
 * replaces entries. Creation looks up the run-time class of the quest and hands quest, record and
 * player to the maker found. Most kinds need only the quest and the record; the others also get
 * the player or a world object looked up at that moment.
 */
#include "game/progression/quests/QuestProcessorFactory.h"

#include "engine/core/ProcessState.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/level/RaidScene.h"
#include "game/core/level/VexaBaseScene.h"
#include "game/core/services/The.h"
#include "game/core/utils/GameUtils.h"
#include "game/progression/quests/processors/ClearBreakablesQuestProcessor.h"
#include "game/progression/quests/processors/CollectItemQuestProcessor.h"
#include "game/progression/quests/processors/CompleteEncounterQuestProcessor.h"
#include "game/progression/quests/processors/CompleteHuntQuestProcessor.h"
#include "game/progression/quests/processors/ConstructBuildingQuestProcessor.h"
#include "game/progression/quests/processors/DestroyBreakableQuestProcessor.h"
#include "game/progression/quests/processors/ExploreAreaQuestProcessor.h"
#include "game/progression/quests/processors/HaveResourcesQuestProcessor.h"
#include "game/progression/quests/processors/KillSpecificEnemiesQuestProcessor.h"
#include "game/progression/quests/processors/PayResourceAtConstructionQuestProcessor.h"
#include "game/progression/quests/processors/PointOfInterestQuestProcessor.h"
#include "game/progression/quests/processors/ReachAiPowerQuestProcessor.h"
#include "game/progression/quests/processors/ReachBreakPowerQuestProcessor.h"
#include "game/progression/quests/processors/ReachEvolutionQuestProcessor.h"
#include "game/progression/quests/processors/ReachGearPowerQuestProcessor.h"
#include "game/progression/quests/processors/ReachSquadPowerQuestProcessor.h"
#include "game/progression/quests/processors/RecruitMinionsQuestProcessor.h"
#include "game/progression/quests/processors/UpgradeMinionsQuestProcessor.h"
#include "game/progression/quests/processors/UpgradeNestLevelQuestProcessor.h"

namespace vexa {

namespace {

// Hooks the table into the process-wide reset, so makers registered by one test do not reach the
// next.
const engine::ProcessReset reset{[] { QuestProcessorFactory::ResetForTests(); }};

// Adds a maker for a kind whose processor needs nothing but the quest and the record; the player
// is ignored.
template <class K, class P>
void Plain(std::unordered_map<std::type_index, QuestProcessorFactory::Maker>& makers) {
    makers[typeid(K)] = [](const Quest& quest, QuestSave& save, Player*) -> std::unique_ptr<QuestProcessor> {
        // The cast holds because the table is keyed by exact class: this maker is reached through
        // typeid(K), so the quest is a K. Storing it under another key would make the cast
        // undefined.
        return std::make_unique<P>(static_cast<const K&>(quest), save);
    };
}

// A raid area's manager is the raid scene's, any other the base's; none while that scene is not loaded.
AreaManager* AreaManagerFor(AreaType type) {
    ILevelServices* level = The::TryLevelServices();
    if (level == nullptr) return nullptr;
    // Declared as the common base so that either kind of scene can be assigned below.
    VexaScene* scene = nullptr;
    if (GameUtils::IsRaidArea(type)) {
        scene = level->RaidScene();
    } else {
        scene = level->VexaBaseScene();
    }
    return scene != nullptr ? scene->AreaManager() : nullptr;
}

// Works on the table passed in and must not call Makers(): on first use it runs inside the
// initialiser of that function's static, and entering it again there is undefined behaviour.
void AddBuiltIn(std::unordered_map<std::type_index, QuestProcessorFactory::Maker>& makers) {
    Plain<HaveResourcesQuest, HaveResourcesQuestProcessor>(makers);
    Plain<ReachEvolutionQuest, ReachEvolutionQuestProcessor>(makers);
    Plain<ConstructBuildingQuest, ConstructBuildingQuestProcessor>(makers);
    Plain<ReachBreakPowerQuest, ReachBreakPowerQuestProcessor>(makers);
    Plain<CompleteHuntQuest, CompleteHuntQuestProcessor>(makers);
    Plain<RecruitMinionsQuest, RecruitMinionsQuestProcessor>(makers);
    Plain<PayResourceAtConstructionQuest, PayResourceAtConstructionQuestProcessor>(makers);
    Plain<ReachSquadPowerQuest, ReachSquadPowerQuestProcessor>(makers);
    Plain<ReachGearPowerQuest, ReachGearPowerQuestProcessor>(makers);
    Plain<CompleteEncounterQuest, CompleteEncounterQuestProcessor>(makers);
    Plain<UpgradeMinionsQuest, UpgradeMinionsQuestProcessor>(makers);
    Plain<ReachAiPowerQuest, ReachAiPowerQuestProcessor>(makers);
    Plain<UpgradeNestLevelQuest, UpgradeNestLevelQuestProcessor>(makers);
    Plain<DestroyBreakableQuest, DestroyBreakableQuestProcessor>(makers);
    Plain<PointOfInterestQuest, PointOfInterestQuestProcessor>(makers);
    Plain<CollectItemQuest, CollectItemQuestProcessor>(makers);
    // The collection is looked up by its id when the quest is set up, not when the maker is added,
    // so the search runs against the world as it is then.
    makers[typeid(ClearBreakablesQuest)] = [](const Quest& quest, QuestSave& save,
                                              Player*) -> std::unique_ptr<QuestProcessor> {
        const auto& clear = static_cast<const ClearBreakablesQuest&>(quest);
        return std::make_unique<ClearBreakablesQuestProcessor>(
            clear, save, ClearBreakablesQuestProcessor::FindCollection(clear.BreakablesCollectionId()));
    };
    // The one built-in kind that passes the player on to its processor.
    makers[typeid(KillSpecificEnemiesQuest)] = [](const Quest& quest, QuestSave& save,
                                                  Player* player) -> std::unique_ptr<QuestProcessor> {
        return std::make_unique<KillSpecificEnemiesQuestProcessor>(static_cast<const KillSpecificEnemiesQuest&>(quest),
                                                                   save, player);
    };
    makers[typeid(ExploreAreaQuest)] = [](const Quest& quest, QuestSave& save,
                                          Player*) -> std::unique_ptr<QuestProcessor> {
        const auto& explore = static_cast<const ExploreAreaQuest&>(quest);
        // The area type decides which scene is asked: a raid area gets the raid scene's manager,
        // and null goes to the processor while that scene is not loaded.
        return std::make_unique<ExploreAreaQuestProcessor>(explore, save, AreaManagerFor(explore.AreaType()));
    };
}

}  // namespace

std::unordered_map<std::type_index, QuestProcessorFactory::Maker>& QuestProcessorFactory::Makers() {
    // Built on the first call rather than at program start, so a Register from another file's
    // static initialiser finds a ready table. The built-in kinds are already in it by then, which
    // lets such a registration replace one of them without being overwritten later.
    static std::unordered_map<std::type_index, Maker> makers = [] {
        std::unordered_map<std::type_index, Maker> built;
        AddBuiltIn(built);
        return built;
    }();
    return makers;
}

bool QuestProcessorFactory::HasMaker(const Quest& quest) {
    // Tells only that the kind is known; the maker is not run, so creating the processor may still
    // give none.
    return Makers().count(typeid(quest)) != 0;
}

std::unique_ptr<QuestProcessor> QuestProcessorFactory::CreateQuestProcessor(const Quest& quest, QuestSave& save,
                                                                            Player* player) {
    // typeid on the reference yields the quest's run-time class. The match is exact: a class
    // derived from a registered kind is not found under its base and needs its own maker.
    auto it = Makers().find(typeid(quest));
    if (it == Makers().end()) return nullptr;
    return it->second(quest, save, player);
}

void QuestProcessorFactory::ResetForTests() {
    // Adding the built-in kinds again would restore replaced ones but leave foreign kinds in
    // place, hence the clear first.
    Makers().clear();
    AddBuiltIn(Makers());
}

}  // namespace vexa
