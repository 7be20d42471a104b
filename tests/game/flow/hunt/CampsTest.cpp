// The shipped hunt levels' camps: how many and of which tiers by the player's evolution, the camp places taken from
// the layers in turn, the loot each camp carries by the hunt's main currency, the meat formula's rounding, and a
// camp's fall leaving its units fighting.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "framework/core/GameTime.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/camps/Camp.h"
#include "game/actors/camps/CampSpawnPoint.h"
#include "game/core/config/CampData.h"
#include "game/core/config/CampsDatabase.h"
#include "game/core/config/GameResources.h"
#include "game/core/remote/Remote.h"
#include "game/core/services/The.h"
#include "game/progression/hunt/CampsManager.h"
#include "game/progression/hunt/HuntLevel.h"
#include "tests/game/flow/hunt/HuntFixture.h"

namespace vexa::test {
namespace {

class CampsTest : public HuntFixture {
protected:
    // A copy of the shipped hunt level, as the hunt manager makes one, with nothing placed yet.
    HuntLevel* CopyLevel(const std::string& name) {
        auto made = engine::Assets::LoadTemplate("templates/hunts/" + name + ".json");
        EXPECT_TRUE(made) << made.error().message;
        // EXPECT_TRUE does not end the function, and the ASSERT macros cannot be used in one that
        // returns a value. A failed load therefore comes back as null, and the calling test stops
        // on its own ASSERT_NE.
        if (!made) return nullptr;
        engine::SceneObject* copy = engine::Instantiate(**made);
        return copy != nullptr ? copy->GetComponent<HuntLevel>() : nullptr;
    }
    static CampSpawnConfig* ConfigOfEvolutionIndex(int index) {
        return The::Resources()->CampsDatabase()->GetCampConfigByEvo(index);
    }
    // Keeps the order of ActiveCamps, which the evolution test relies on when it matches camp i
    // with place i. The raw pointers are good only while the camps live.
    static std::vector<Camp*> CampsOf(const HuntLevel& level) {
        std::vector<Camp*> out;
        for (const engine::Ref<Camp>& camp : level.CampsManager()->ActiveCamps())
            out.push_back(camp.Get());
        return out;
    }
};

// A place with x 0 is compared by its z, any other by the absolute value of x: {0, 7} wants a camp
// at z = 7, while {8, 4} accepts one at x = 8 or x = -8.
struct EvolutionCase {
    int evolutionIndex;
    std::multiset<CampTier> tiers;
    // The camps' places on the level (x, z), in the order the layers were visited; 0 for "either flank".
    std::vector<std::pair<float, float>> places;
};

class CampsByEvolutionTest : public CampsTest, public ::testing::WithParamInterface<EvolutionCase> {};

TEST_P(CampsByEvolutionTest, TheEvolutionDecidesTheCountAndTheTiersAndTheLayersThePlaces) {
    HuntLevel* level = CopyLevel("MeatHunt");
    ASSERT_NE(level, nullptr);
    level->CampsManager()->SpawnCamps(ConfigOfEvolutionIndex(GetParam().evolutionIndex), CurrencyType::Meat);
    const std::vector<Camp*> camps = CampsOf(*level);
    // Has to be fatal, because the loop below indexes places by the camp's number.
    ASSERT_EQ(camps.size(), GetParam().places.size());
    std::multiset<CampTier> tiers;
    int units = 0;
    for (std::size_t i = 0; i < camps.size(); ++i) {
        tiers.insert(camps[i]->Data()->CampType());
        // Measured from the level's own position, so the expected places hold wherever the copy
        // stands.
        const engine::Vector3 at = camps[i]->transform().position() - level->transform().position();
        const auto [x, z] = GetParam().places[i];
        if (x == 0.0f) {
            EXPECT_NEAR(at.z, z, 0.01f) << "camp " << i;
        } else {
            EXPECT_NEAR(std::abs(at.x), x, 0.01f) << "camp " << i;
        }
        EXPECT_EQ(camps[i]->CurrentHealth(), camps[i]->Data()->Health());
        EXPECT_FALSE(camps[i]->Agents().empty());
        for (const engine::Ref<AIAgent>& agent : camps[i]->Agents()) {
            // Each unit stands in the camp's ring (radius ± size, up to a cell of the graph).
            const engine::Vector3 d = agent->transform().position() - camps[i]->transform().position();
            // Distance on the ground, with height left out. The ring runs from 2.5 to 4.0 and gets
            // one unit of slack on each side, so 1.5 to 5.0 passes.
            const float r = std::sqrt(d.x * d.x + d.z * d.z);
            EXPECT_GT(r, 2.5f - 1.0f);
            EXPECT_LT(r, 4.0f + 1.0f);
            ++units;
        }
    }
    // Multisets compare equal in any order, so this checks how many camps of each tier there are,
    // not which place got which tier.
    EXPECT_EQ(tiers, GetParam().tiers);
    // No camp is empty, so a total above the number of camps means at least one of them has
    // several units.
    EXPECT_GT(units, static_cast<int>(camps.size()));
}

INSTANTIATE_TEST_SUITE_P(
    ShippedConfigs, CampsByEvolutionTest,
    ::testing::Values(EvolutionCase{0, {CampTier::Tier1, CampTier::Tier2}, {{0.0f, -2.0f}, {0.0f, 7.0f}}},
                      EvolutionCase{1,
                                    {CampTier::Tier1, CampTier::Tier2, CampTier::Tier3},
                                    {{0.0f, -2.0f}, {0.0f, 7.0f}, {8.0f, 4.0f}}},
                      // Past the last config the last one holds.
                      EvolutionCase{7,
                                    {CampTier::Tier1, CampTier::Tier2, CampTier::Tier3},
                                    {{0.0f, -2.0f}, {0.0f, 7.0f}, {8.0f, 4.0f}}}));

// TakeCampSpawnPoints removes the points it returns from the layers passed in, so the second call
// works on what the first one left.
TEST_F(CampsTest, PlacesAreTakenFromTheLayersInTurnAndAnEmptyLayerSkipsItsTurn) {
    std::map<CampSpawnPoint*, int> layerOf;
    std::vector<CampsManager::CampSpawnPointLayer> layers(2);
    for (int layer = 0; layer < 2; ++layer) {
        for (int i = 0; i < 3; ++i) {
            auto* point = engine::SceneObject::Create("Point")->AddComponent<CampSpawnPoint>();
            layers[static_cast<std::size_t>(layer)].spawnPoints.emplace_back(point);
            // Layers are numbered from 1, so a point missing from the map would read as 0 and
            // could not pass for one of them.
            layerOf[point] = layer + 1;
        }
    }
    std::vector<int> visited;
    for (const engine::Ref<CampSpawnPoint>& point : CampsManager::TakeCampSpawnPoints(layers, 5))
        visited.push_back(layerOf[point.Get()]);
    // Five turns over two layers of three: the first layer gives its three points, the second
    // gives two and keeps one.
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 1, 2, 1}));
    EXPECT_EQ(layers[0].spawnPoints.size(), 0u);
    EXPECT_EQ(layers[1].spawnPoints.size(), 1u);
    // The first layer is used up: its turns give nothing, so fewer places than camps come back.
    EXPECT_EQ(CampsManager::TakeCampSpawnPoints(layers, 4).size(), 1u);
    std::vector<CampsManager::CampSpawnPointLayer> none;
    EXPECT_TRUE(CampsManager::TakeCampSpawnPoints(none, 3).empty());
}

struct LootCase {
    const char* name;
    CurrencyType mainLoot;
    int seedsPerCamp;
    // What each camp drops: its one currency, and the amount (-1: meat by its units).
    CurrencyType dropped;
    // A row with -1 has no fixed number: the test works it out as twice MeatForEnemies of the
    // camp's own unit count.
    int amount;
};

class CampLootTest : public CampsTest, public ::testing::WithParamInterface<LootCase> {};

TEST_P(CampLootTest, EachCampCarriesTheLootOfTheHuntsMainCurrency) {
    // Set before SpawnCamps, so the camps are made and their loot is read under the row's value.
    Remote::Config().seedDropPerCamp = GetParam().seedsPerCamp;
    HuntLevel* level = CopyLevel("MeatHunt");
    ASSERT_NE(level, nullptr);
    level->CampsManager()->SpawnCamps(ConfigOfEvolutionIndex(0), GetParam().mainLoot);
    for (Camp* camp : CampsOf(*level)) {
        // The outer list holds steps and the inner one the drops of a step. Exactly one of each is
        // expected, and the two fatal checks guard the indexing below.
        const std::vector<std::vector<Loot>> steps = camp->GetLootConfig();
        ASSERT_EQ(steps.size(), 1u);
        ASSERT_EQ(steps[0].size(), 1u);
        const int units = static_cast<int>(camp->Agents().size());
        const int amount = GetParam().amount >= 0 ? GetParam().amount : 2 * Camp::MeatForEnemies(units);
        EXPECT_EQ(steps[0][0].type, GetParam().dropped);
        EXPECT_EQ(steps[0][0].amount, amount);
        // Any drop other than meat counts as special, so a seed hunt whose seed count is 0 falls
        // back to meat and is not special.
        EXPECT_EQ(camp->HasSpecialLoot(), GetParam().dropped != CurrencyType::Meat);
    }
    Remote::Config().seedDropPerCamp = 8;
}

// The Seeds row expects 16 from a setting of 8, doubled just as the meat amounts are.
INSTANTIATE_TEST_SUITE_P(MainCurrencies, CampLootTest,
                         ::testing::Values(LootCase{"Meat", CurrencyType::Meat, 8, CurrencyType::Meat, -1},
                                           LootCase{"Seeds", CurrencyType::Seeds, 8, CurrencyType::Seeds, 16},
                                           LootCase{"Circuit", CurrencyType::ChipEmpty, 8, CurrencyType::ChipEmpty, 16},
                                           LootCase{"SeedsSetToNone", CurrencyType::Seeds, 0, CurrencyType::Meat, -1},
                                           LootCase{"AnyOther", CurrencyType::Wood, 8, CurrencyType::Meat, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Evolution index 0 gives two camps, and exactly one of them must carry the mutagen. The test
// counts drops by type, so either camp may be the chosen one.
TEST_F(CampsTest, TheMutagenHuntsChosenCampCarriesMutagenAndTheOthersMeat) {
    HuntLevel* level = CopyLevel("MutagenHunt");
    ASSERT_NE(level, nullptr);
    level->CampsManager()->SpawnCamps(ConfigOfEvolutionIndex(0), CurrencyType::Mutagen);
    int mutagen = 0;
    int meat = 0;
    for (Camp* camp : CampsOf(*level)) {
        const Loot loot = camp->GetLootConfig().at(0).at(0);
        if (loot.type == CurrencyType::Mutagen) {
            EXPECT_EQ(loot.amount, 2);
            ++mutagen;
        } else {
            EXPECT_EQ(loot.type, CurrencyType::Meat);
            EXPECT_EQ(loot.amount, 2 * Camp::MeatForEnemies(static_cast<int>(camp->Agents().size())));
            ++meat;
        }
    }
    EXPECT_EQ(mutagen, 1);
    EXPECT_EQ(meat, 1);
}

struct MeatCase {
    int enemies;
    float power;
    float perEnemy;
    int meat;
};

class CampMeatTest : public ::testing::TestWithParam<MeatCase> {};

// The rows fit enemies^power + enemies × perEnemy. With 4 enemies, 4^1.25 is about 5.66, plus 6
// makes 11.66, so 12. The exact halves settle the rounding: 5 + 7.5 = 12.5 must give 12, where
// rounding up would give 13, and 9 + 4.5 = 13.5 must give 14, where rounding down would give 13.
TEST_P(CampMeatTest, TheMeatFormulaRoundsHalvesToEven) {
    Remote::Config().campRewardPowerMod = GetParam().power;
    Remote::Config().campFoodPerEnemy = GetParam().perEnemy;
    EXPECT_EQ(Camp::MeatForEnemies(GetParam().enemies), GetParam().meat);
    // The row's values went into the shared config, so the test ends by setting 1.25 and 1.5, the
    // pair used by the rows that do not probe a half.
    Remote::Config().campRewardPowerMod = 1.25f;
    Remote::Config().campFoodPerEnemy = 1.5f;
}

INSTANTIATE_TEST_SUITE_P(Formula, CampMeatTest,
                         ::testing::Values(MeatCase{4, 1.25f, 1.5f, 12}, MeatCase{10, 1.25f, 1.5f, 33},
                                           MeatCase{5, 1.0f, 1.5f, 12}, MeatCase{9, 1.0f, 0.5f, 14},
                                           MeatCase{0, 1.25f, 1.5f, 0}));

TEST_F(CampsTest, AFallenCampGoesAwayAndItsUnitsFightOn) {
    HuntLevel* level = CopyLevel("MeatHunt");
    ASSERT_NE(level, nullptr);
    level->CampsManager()->SpawnCamps(ConfigOfEvolutionIndex(0), CurrencyType::Meat);
    Camp* camp = CampsOf(*level).at(0);
    // A copy of the list, because the camp that owns the original is destroyed before the units
    // are checked.
    const std::vector<engine::Ref<AIAgent>> units = camp->Agents();
    CampSpawnPoint* point = camp->SpawnPoint();
    ASSERT_NE(point, nullptr);
    GameTime::ProgressTime(1.0f);
    EXPECT_TRUE(point->IsCampAvailableForSpawn());
    // The reference reads as null once the camp is destroyed, which the raw pointer cannot show.
    // After the frames below, camp must not be used.
    const engine::Ref<Camp> held(camp);
    Kill(*camp);
    // One of the two camps is left straight after the kill, before a frame has run: the fallen
    // camp leaves the active list ahead of its destruction.
    EXPECT_EQ(level->CampsManager()->ActiveCamps().size(), 1u);
    EXPECT_FALSE(point->IsCampAvailableForSpawn()) << "its place rests after its fall";
    Frames(12);
    EXPECT_EQ(held.Get(), nullptr) << "destroyed a moment after its fall";
    for (const engine::Ref<AIAgent>& unit : units) {
        // Fatal, since the next line calls through the reference: a unit destroyed along with its
        // camp would read as null here.
        ASSERT_NE(unit.Get(), nullptr);
        EXPECT_TRUE(unit->IsAlive());
    }
}

}  // namespace
}  // namespace vexa::test
