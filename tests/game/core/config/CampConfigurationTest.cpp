/*
 * Loads small JSON configurations of camps, unit groups and attacker waves through the asset
 * loader and checks what their getters give back. The camp step tests share a database that the
 * fixture loads for each test, with its steps picked by evolution index. A step settles its counts
 * and tier pool on the first read and keeps them, so the order of reads matters: a test that needs
 * fresh draws or equal copies has to copy a step before reading it. The tests of unit groups,
 * group ids and waves build their own data instead.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/utils/Random.h"
#include "game/core/config/AttackerSpawningData.h"
#include "game/core/config/CampData.h"
#include "game/core/config/CampSpawnConfig.h"
#include "game/core/config/CampsDatabase.h"
#include "game/core/config/GameResources.h"
#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

// Three evolution steps of camps: a fixed count first, then ranges.
constexpr const char* kCamps = R"({"type": "CampsDatabase", "fields": {"_campSpawnConfigs": [
    {"_availableCamps": {"Tier1": 2, "Tier3": 1}, "_campsToSpawnMinMax": {"min": 3, "max": 3},
     "_mutagenCampsMinMax": {"min": 1, "max": 1}},
    {"_availableCamps": {"Tier3": 1, "Tier2": 0, "Tier1": -2}, "_campsToSpawnMinMax": {"min": 2, "max": 4},
     "_mutagenCampsMinMax": {"min": 0, "max": 2}},
    {"_availableCamps": {"Tier6": 4}, "_campsToSpawnMinMax": {"min": 5, "max": 5},
     "_mutagenCampsMinMax": {"min": 2, "max": 2}}
]}})";

// Holds the database loaded from kCamps. The pointer comes from the asset loader and the fixture
// does not delete it.
class CampConfigurationTest : public ConfigFixture {
protected:
    void SetUp() override {
        // The base goes first, because LoadAsset writes its file into the content root of the
        // fixture.
        ConfigFixture::SetUp();
        camps = LoadAsset<CampsDatabase>("assets/camps.json", kCamps);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use camps
        // without checking it.
        ASSERT_NE(camps, nullptr);
    }
    CampsDatabase* camps = nullptr;
};

TEST_F(CampConfigurationTest, TheEvolutionIndexIsClampedIntoTheConfigList) {
    struct Case {
        int evolution;
        int campsToSpawn;
    };
    // With three steps the valid indexes are 0 to 2: 10 is clamped to 2 and gives 5 camps, while
    // -1 and INT32_MIN are clamped to 0 and give 3. The expected values come from the two steps
    // whose min equals max, so no random draw can change them.
    for (const Case& c : {Case{0, 3}, Case{2, 5}, Case{10, 5}, Case{-1, 3}, Case{INT32_MIN, 3}}) {
        SCOPED_TRACE(c.evolution);
        CampSpawnConfig* config = camps->GetCampConfigByEvo(c.evolution);
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->CampsToSpawn(), c.campsToSpawn);
    }
}

TEST_F(CampConfigurationTest, AnEmptyConfigListGivesNoneAndSaysWhatToAdd) {
    auto* empty = LoadAsset<CampsDatabase>("assets/empty.json", R"({"type": "CampsDatabase", "fields": {}})");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetCampConfigByEvo(0), nullptr);
    EXPECT_EQ(empty->GetCampConfigByEvo(3), nullptr);
    // Two lookups came before this, with different indexes, yet one message is expected.
    const std::vector<std::string> warnings = Logged();
    ASSERT_EQ(warnings.size(), 1u);  // once, not at every hunt
    EXPECT_NE(warnings[0].find("_campSpawnConfigs"), std::string::npos);
}

TEST_F(CampConfigurationTest, TheTierPoolRepeatsEachTierByItsCountAndIsTheSameListEveryTime) {
    CampSpawnConfig* first = camps->GetCampConfigByEvo(0);
    // Taken as a reference, not a copy, so that the address comparison below can show that a
    // second call hands out the same vector.
    const std::vector<CampTier>& pool = first->AvailableCamps();
    // Tier1 has count 2 and Tier3 has count 1, which gives two Tier1 entries and one Tier3 entry.
    EXPECT_EQ(pool, (std::vector<CampTier>{CampTier::Tier1, CampTier::Tier1, CampTier::Tier3}));
    EXPECT_EQ(&first->AvailableCamps(), &pool);
    // Zero and negative counts add nothing; the pool keeps tier order, not authored order.
    EXPECT_EQ(camps->GetCampConfigByEvo(1)->AvailableCamps(), std::vector<CampTier>{CampTier::Tier3});
}

TEST_F(CampConfigurationTest, CountsAreDrawnInTheirRangeOnceAndKeptForTheRun) {
    std::set<int> counts;
    std::set<int> mutagens;
    for (int run = 0; run < 60; ++run) {
        // A different seed per run makes the draws vary between runs while the whole test stays
        // repeatable.
        Random::InitState(run);
        // Reading the step in the asset here would settle it, and later copies would then carry
        // that settled count instead of drawing their own.
        CampSpawnConfig config = *camps->GetCampConfigByEvo(1);  // an unread copy of the authored one
        const int count = config.CampsToSpawn();
        const int mutagen = config.MutagenCamps();
        for (int again = 0; again < 5; ++again) {
            EXPECT_EQ(config.CampsToSpawn(), count);
            EXPECT_EQ(config.MutagenCamps(), mutagen);
        }
        counts.insert(count);
        mutagens.insert(mutagen);
    }
    // Both ends of the authored ranges belong to the draw: 2 to 4 for camps and 0 to 2 for mutagen
    // camps.
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(mutagens, (std::set<int>{0, 1, 2}));

    // The config in the loaded asset keeps what it drew, for every later reader.
    const int drawn = camps->GetCampConfigByEvo(1)->CampsToSpawn();
    // A new seed between the two reads would let a second draw come out differently; the stored
    // count must not depend on it.
    Random::InitState(999);
    EXPECT_EQ(camps->GetCampConfigByEvo(1)->CampsToSpawn(), drawn);
}

TEST_F(CampConfigurationTest, ConfigsCompareAndPrintByValue) {
    CampSpawnConfig a = *camps->GetCampConfigByEvo(0);
    // Copied before anything is read, so both sides are still unsettled and compare and hash
    // alike. The equality checks have to stay ahead of ToString, which settles a but leaves b as
    // it was.
    CampSpawnConfig b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<CampSpawnConfig>{}(a), std::hash<CampSpawnConfig>{}(b));
    EXPECT_EQ(a.ToString(),
              "CampSpawnConfig { AvailableCamps = [Tier1, Tier1, Tier3], CampsToSpawn = 3, "
              "MutagenCamps = 1 }");
    EXPECT_NE(a, b);  // reading settled a's counts and pool
    EXPECT_NE(a, *camps->GetCampConfigByEvo(2));
}

TEST_F(CampConfigurationTest, TheGameResourcesReachTheCampsDatabase) {
    auto* resources = LoadAsset<GameResources>(
        "assets/resources.json",
        R"({"type": "GameResources", "fields": {"_campsDatabase": {"asset": "assets/camps.json"}}})");
    ASSERT_NE(resources, nullptr);
    // The fixture has already loaded assets/camps.json. Comparing pointers shows that the
    // reference leads to that same loaded object and not to a second one.
    EXPECT_EQ(resources->CampsDatabase(), camps);
}

TEST_F(CampConfigurationTest, ACampDrawsOneOfItsUnitGroupsAndNoneWithoutGroups) {
    Write("templates/grunt.json", R"({"objects": [{"id": 1, "name": "Grunt"}]})");
    Write("templates/camp.json", R"({"objects": [{"id": 1, "name": "Camp"}]})");
    // The two groups differ in size, one entry against none, so the size of a drawn group tells
    // which one it was.
    auto* camp = LoadAsset<CampData>("assets/tier2.json", R"({"type": "CampData", "fields": {"_campType": "Tier2",
        "_health": 400, "_variants": [{"template": "templates/camp.json"}],
        "_groups": [{"_enemyGroup": [{"agent": {"template": "templates/grunt.json"}, "count": 3}]},
                    {"_enemyGroup": []}]}})");
    ASSERT_NE(camp, nullptr);
    EXPECT_EQ(camp->CampType(), CampTier::Tier2);
    EXPECT_EQ(camp->Health(), 400);
    ASSERT_EQ(camp->Variants().size(), 1u);
    std::set<std::size_t> drawn;
    for (int i = 0; i < 40; ++i) {
        const CampSpawns* group = camp->GetUnitsToSpawn();
        // An empty group is a valid draw and still gives a pointer. Null is kept for a camp that
        // has no groups, as checked at the end.
        ASSERT_NE(group, nullptr);
        drawn.insert(group->Group().size());
        if (!group->Group().empty()) {
            EXPECT_EQ(group->Group()[0].count, 3);
            ASSERT_NE(group->Group()[0].agent.Get(), nullptr);
        }
    }
    // Both sizes must turn up within the 40 draws, so the choice is not stuck on one group.
    EXPECT_EQ(drawn, (std::set<std::size_t>{0, 1}));

    auto* bare = LoadAsset<CampData>("assets/bare.json", R"({"type": "CampData", "fields": {"_campType": "Tier1"}})");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetUnitsToSpawn(), nullptr);
}

TEST_F(CampConfigurationTest, SpawnGroupIdsParseAsCommaSeparatedIntegersOrSayWhatIsWrong) {
    struct Case {
        const char* text;
        std::vector<int> ids;  // empty: the text is refused
    };
    // Blanks after a comma and a minus sign are accepted. An empty text, an empty piece between
    // commas, a trailing comma, a word and a fraction refuse the whole text, even when other
    // pieces are valid numbers.
    const Case cases[] = {{"3,5,12", {3, 5, 12}}, {"3, 5, 12", {3, 5, 12}}, {"7", {7}},   {"-2,4", {-2, 4}}, {"", {}},
                          {"3,,5", {}},           {"3,five", {}},           {"3,5,", {}}, {"1.5", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SpawnGroup group;
        group.SetIds(c.text);
        // SetIds takes the text as it is; the outcome of parsing, ids or an error, is read from
        // Ids.
        auto ids = group.Ids();
        if (c.ids.empty()) {
            ASSERT_FALSE(ids);
            EXPECT_NE(ids.error().message.find("separated by commas"), std::string::npos);
        } else {
            ASSERT_TRUE(ids) << ids.error().message;
            EXPECT_EQ(*ids, c.ids);
        }
    }
}

TEST_F(CampConfigurationTest, AttackerWavesLoadWithTheirDefaults) {
    auto* waves = LoadAsset<AttackerSpawningData>("assets/waves.json", R"({"type": "AttackerSpawningData", "fields": {
        "_spawnGroups": [{"_ids": "3,5", "_delay": 2.5, "_unitsToSpawn": 4, "_instant": true}, {"_ids": "9"}]}})");
    ASSERT_NE(waves, nullptr);
    ASSERT_EQ(waves->SpawnGroups().size(), 2u);
    const SpawnGroup& first = waves->SpawnGroups()[0];
    EXPECT_EQ(*first.Ids(), (std::vector<int>{3, 5}));
    EXPECT_FLOAT_EQ(first.Delay(), 2.5f);
    EXPECT_EQ(first.ToSpawn(), 4);
    // The asset sets no maximum, so this is the default.
    EXPECT_EQ(first.Max(), 1);
    EXPECT_TRUE(first.Instant());
    // The second group authors nothing but its ids, so its instant flag shows the default next to
    // the first group's true.
    EXPECT_FALSE(waves->SpawnGroups()[1].Instant());
}

}  // namespace
}  // namespace vexa::test
