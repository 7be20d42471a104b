// The game's record filled by the publishing SDK's reading of a whole remote document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/remote/Remote.h"
#include "publishing/KorvelRemoteJSONConfig.h"
#include "tests/game/core/remote/RemoteTesting.h"

namespace vexa::test {
namespace {

using RemoteDocumentTest = RemoteFixture;

// Apply writes through the game_config pointer, so the results are read back through Remote with
// no copying step between. The bad autosaveTimer is passed over while the keys on both sides of
// it, and the SDK's own internals section, still apply.
TEST_F(RemoteDocumentTest, TheDocumentFillsTheGamesOwnRecordInPlaceAndABadValueKeepsItsDefault) {
    KorvelRemoteJSONConfig document;
    document.game_config = &Remote::Config();
    // A fresh record supplies the expected defaults, so the test holds when a default is tuned.
    const RemoteGameConfig defaults;
    ASSERT_TRUE(document
                    .Apply(R"({"game_config": {"maxEnergy": 50, "autosaveTimer": "soon", "raidName": "HUNT"},
                               "internals": {"offline_time_enabled": true}})")
                    .has_value());
    EXPECT_EQ(Remote::MaxEnergy(), 50);
    EXPECT_EQ(Remote::AutosaveTimer(), defaults.autosaveTimer);
    EXPECT_EQ(Remote::Config().raidName, "HUNT");
    EXPECT_EQ(Remote::Config().huntEnergyCost, defaults.huntEnergyCost);
    EXPECT_TRUE(document.internals.offline_time_enabled);
    // The one line is for autosaveTimer. A key that is absent, such as huntEnergyCost, is not
    // reported.
    EXPECT_EQ(Logged().size(), 1u);
}

// Values no tuning can mean: each is refused by its key, keeps the value in force and is counted, so the SDK does not
// keep the document; the rest of the document still applies.
TEST_F(RemoteDocumentTest, AValueOutOfItsRangeIsRefusedByItsKeyAndTheRestApplies) {
    struct Case {
        const char* key;
        nlohmann::json value;
    };
    // The first three values cannot be held by an int field at all. Most of the others fit their
    // field's type but not its range: 200 is beyond the 180 degrees still accepted for the arc,
    // and a field of view of 0 is too small.
    const std::vector<Case> cases = {
        {"maxEnergy", "lots"},
        {"maxEnergy", nlohmann::json::array({45})},
        {"maxEnergy", 1e20},
        {"maxEnergy", -5},
        {"energyGenerationInterval", -1200},
        {"huntLeaveDelay", -2.5},
        {"converterTimerMultiplier", 1e20},  // a float, but no timer in whole seconds holds what it gives
        {"breakableHitArcHalfSize", 200},
        {"raidEncounterFov", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        Restart();
        KorvelRemoteJSONConfig document;
        document.game_config = &Remote::Config();
        // Puts 45 in force first, so the later check tells a kept value from a fall back to the
        // default 30. With value_or(-1) a failed Apply cannot pass for one that refused nothing.
        ASSERT_EQ(document.Apply(R"({"game_config": {"maxEnergy": 45}})").value_or(-1), 0);
        const RemoteGameConfig before = Remote::Config();

        // A good key travels beside the bad one in the same object, to show that a refusal does
        // not stop the rest.
        nlohmann::json config = {{"maxBodies", 3}};
        config[c.key] = c.value;
        const engine::Result<int> refused = document.Apply(nlohmann::json{{"game_config", config}}.dump());
        ASSERT_TRUE(refused.has_value());
        // A refused value is not a failure of the call: the result holds a number, here 1, which
        // is the count of refusals.
        EXPECT_EQ(*refused, 1);
        EXPECT_EQ(Remote::MaxEnergy(), 45);
        EXPECT_EQ(Remote::EnergyGenerationInterval(), before.energyGenerationInterval);
        EXPECT_EQ(Remote::HuntLeaveDelay(), before.huntLeaveDelay);
        EXPECT_EQ(Remote::ConverterTimerMultiplier(), before.converterTimerMultiplier);
        EXPECT_EQ(Remote::BreakableHitArcHalfSize(), before.breakableHitArcHalfSize);
        EXPECT_EQ(Remote::RaidEncounterFov(), before.raidEncounterFov);
        EXPECT_EQ(Remote::MaxBodies(), 3);
        const std::vector<std::string> warnings = Logged(engine::LogType::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        // The warning names the value by its path in the document, for example
        // game_config.maxEnergy.
        EXPECT_NE(warnings[0].find(std::string("game_config.") + c.key), std::string::npos) << warnings[0];
    }
}

// Walks the registered fields instead of a list, so a field added to the record is checked here
// without a change to the test. An empty text from CheckRemoteValue means that the value is
// accepted.
TEST_F(RemoteDocumentTest, EveryBuiltInDefaultIsInItsRange) {
    const RemoteGameConfig defaults;
    const engine::TypeInfo* type = engine::TypeRegistry::Find<RemoteGameConfig>();
    ASSERT_NE(type, nullptr);
    for (const auto& entry : type->fields())
        EXPECT_EQ(defaults.CheckRemoteValue(entry.field->name()), "") << entry.field->name();
}

TEST_F(RemoteDocumentTest, TheEdgesOfARangeAreTuningsAndFlagsTakeAnyValue) {
    KorvelRemoteJSONConfig document;
    document.game_config = &Remote::Config();
    const engine::Result<int> refused = document.Apply(R"({"game_config": {"maxEnergy": 0, "huntLeaveDelay": 0,
        "breakableHitArcHalfSize": 180, "raidEncounterFov": 179, "mutagenCooldown": 2147483647,
        "useLootBoxes": -1, "autosaveEnabled": 7}})");
    ASSERT_TRUE(refused.has_value());
    // Nothing is refused: 0, 180 and 179 belong to their ranges, and 2147483647 is the largest
    // value a 32-bit int can hold.
    EXPECT_EQ(*refused, 0);
    EXPECT_EQ(Remote::MaxEnergy(), 0);
    EXPECT_EQ(Remote::MutagenGeneratorCooldown(), 2147483647);
    EXPECT_TRUE(Remote::UseLootBoxes());
    // autosaveEnabled does not follow the rule that any value but 0 is on: 7 is accepted as a
    // value and still reads as off.
    EXPECT_FALSE(Remote::Autosave());
    EXPECT_TRUE(Logged().empty());
}

}  // namespace
}  // namespace vexa::test
