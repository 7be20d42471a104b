// `LootBoxManager`: puts a loot box of the right currency at every location the remote table lists, and has every box
// look at its quest window again after each quest claim.
#pragma once

#include <map>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/types/CurrencyType.h"

namespace vexa {

class LootBox;
class LootBoxLocation;
class QuestProcessor;

class LootBoxManager : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The boxes it made that still exist, in the order they were made.
    std::vector<LootBox*> ActiveLootBoxes() const;

    static void Reflect(engine::TypeBuilder<LootBoxManager>& t);

private:
    void OnLocationUnlocked(LootBoxLocation* location);
    // Locations that woke before the manager listened: the scene's file order then does not matter.
    void AdoptAwakeLocations();
    void OnQuestClaimed(QuestProcessor* processor);

    std::map<CurrencyType, engine::Ref<engine::Template>> _lootBoxVisuals;
    std::vector<engine::Ref<LootBox>> _activeLootBoxes;
    // One box per location (by instance id), however often it is announced or adopted.
    std::map<int, engine::Ref<LootBox>> _boxByLocation;
};

}  // namespace vexa
