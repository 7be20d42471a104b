// A quest chain on the building fixture's store and wallet: the chain is written as JSON and loaded as the game's
// quest database, and processors are built the way the chain builds them.
#pragma once

#include <memory>
#include <string>

#include "game/core/config/GameResources.h"
#include "game/core/config/QuestsDatabase.h"
#include "game/core/save/QuestSave.h"
#include "game/progression/quests/QuestProcessor.h"
#include "tests/game/progression/buildings/BuildingFixture.h"

namespace vexa::test {

class QuestFixture : public BuildingFixture {
protected:
    // Quests given as the JSON objects of the list, without the brackets.
    QuestsDatabase* LoadChain(const std::string& quests);
    // The processor of the chain's quest with that id, on the record.
    std::unique_ptr<QuestProcessor> Make(const std::string& id, QuestSave& save);

    GameResources* resources = nullptr;
    int chains = 0;
};

}  // namespace vexa::test
