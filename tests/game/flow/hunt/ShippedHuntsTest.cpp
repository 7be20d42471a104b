// Every hunt the game ships, entered through the game scene's own hunt manager: its level comes on a field of its own
// that the navigation covers, its camps carry its main loot, the entry costs its price, and the base has its entrance.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/nav/GridGraph.h"
#include "engine/nav/Pathfinder.h"
#include "game/actors/camps/Camp.h"
#include "game/core/types/HuntType.h"
#include "game/progression/hunt/HuntLevel.h"
#include "tests/game/flow/hunt/HuntFixture.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

struct ShippedHunt {
    HuntType type;
    const char* level;
    CurrencyType mainLoot;
};

class ShippedHuntsTest : public HuntFixture, public ::testing::WithParamInterface<ShippedHunt> {};

TEST_P(ShippedHuntsTest, TheHuntsLevelComesOnItsOwnWalkableFieldWithCampsOfItsMainLoot) {
    const ShippedHunt hunt = GetParam();
    ASSERT_TRUE(hunts->HasHuntLevel(hunt.type));
    const HuntInfo info = hunts->GetHuntInfo(hunt.type);
    EXPECT_FALSE(info.name.empty());
    EXPECT_GT(info.entryCost, 0);
    EXPECT_EQ(info.mainLoot, hunt.mainLoot);

    const int energy = Energy();
    EnterAndLoad(hunt.type);
    EXPECT_EQ(Energy(), energy - info.entryCost);
    const HuntLevel* level = hunts->GetActiveHuntLevel();
    EXPECT_EQ(level->sceneObject().name(), hunt.level);
    // Away from the base's 40 m yard and from every other hunt's field.
    const engine::Vector3 centre = level->transform().position();
    EXPECT_GE(std::max(std::abs(centre.x), std::abs(centre.z)), 60.0f);
    const engine::Vector3 at = player->transform().position();
    EXPECT_LT(std::hypot(at.x - level->GetSpawnPoint().x, at.z - level->GetSpawnPoint().z), 0.01f);

    const std::vector<Target*> camps = Camps();
    ASSERT_GE(camps.size(), 2u);
    int carryingMainLoot = 0;
    for (Target* target : camps) {
        const auto* camp = dynamic_cast<Camp*>(target);
        ASSERT_NE(camp, nullptr);
        for (const auto& step : camp->GetLootConfig())
            for (const Loot& loot : step)
                if (loot.type == hunt.mainLoot) ++carryingMainLoot;
        // The player can walk to each camp on the level's own graph.
        engine::NavPath path;
        engine::Pathfinder::Instance()->ComputePath(at, camp->transform().position(), path);
        EXPECT_EQ(path.status, engine::PathStatus::Complete);
        ASSERT_NE(path.graph, nullptr);
        EXPECT_EQ(path.graph->name(), hunt.level);
    }
    EXPECT_GE(carryingMainLoot, 1);
}

INSTANTIATE_TEST_SUITE_P(Hunts, ShippedHuntsTest,
                         ::testing::Values(ShippedHunt{HuntType::Meat, "MeatHunt", CurrencyType::Meat},
                                           ShippedHunt{HuntType::Mutagen, "MutagenHunt", CurrencyType::Mutagen},
                                           ShippedHunt{HuntType::Seeds, "SeedsHunt", CurrencyType::Seeds},
                                           ShippedHunt{HuntType::Circuit, "CircuitHunt", CurrencyType::ChipEmpty}),
                         [](const auto& info) { return std::string(info.param.level); });

class ShippedHuntEntrancesTest : public ContentFixture {};

// The base offers each hunt at an entrance of its own, apart from the others.
TEST_F(ShippedHuntEntrancesTest, TheBaseHasOneEntrancePerHunt) {
    const nlohmann::json base = nlohmann::json::parse(GameContent("scenes/__VexaBase.json"), nullptr, false);
    ASSERT_FALSE(base.is_discarded());
    std::set<std::string> types;
    std::vector<std::pair<float, float>> places;
    for (const nlohmann::json& o : base["objects"]) {
        for (const nlohmann::json& c : o.value("components", nlohmann::json::array())) {
            if (c["type"] != "HuntEntrance") continue;
            EXPECT_TRUE(types.insert(c["fields"]["_huntType"].get<std::string>()).second) << o["name"];
            const nlohmann::json position = o["transform"]["position"];
            places.emplace_back(position[0].get<float>(), position[2].get<float>());
        }
    }
    EXPECT_EQ(types, (std::set<std::string>{"Meat", "Mutagen", "Seeds", "Circuit"}));
    for (std::size_t i = 0; i < places.size(); ++i)
        for (std::size_t j = i + 1; j < places.size(); ++j)
            EXPECT_GT(std::hypot(places[i].first - places[j].first, places[i].second - places[j].second), 3.0f)
                << "two entrances' triggers overlap";
}

}  // namespace
}  // namespace vexa::test
