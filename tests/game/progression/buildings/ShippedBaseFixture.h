// The building fixture over the game's own content: its resources (quest chain, configs, units) and a level whose
// player takes the stats the buildings sell and the quests count.
#pragma once

#include "game/actors/player/Player.h"
#include "tests/game/core/level/TestLevel.h"
#include "tests/game/progression/buildings/BuildingFixture.h"

namespace vexa {
class GameResources;
}  // namespace vexa

namespace vexa::test {

class ShippedBaseFixture : public BuildingFixture {
protected:
    void SetUp() override;

    Player& ThePlayer() const { return *level->player.Get(); }

    GameResources* resources = nullptr;
    TestLevel* level = nullptr;
};

}  // namespace vexa::test
