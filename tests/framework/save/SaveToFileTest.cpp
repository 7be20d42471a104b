/*
 * Checks the JSON that SaveToFile builds from stored preferences: one "map" object holding an
 * entry for each requested key.
 */
#include "framework/save/SaveToFile.h"

#include <nlohmann/json.hpp>

#include "engine/prefs/Preferences.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using SaveToFileTest = EngineFixture;

TEST_F(SaveToFileTest, EachKeyMapsToItsStoredTextOrAnEmptyObject) {
    engine::Preferences::SetString("PLAYER_SAVE", R"({"_breakPower":1,"_name":"A \"quoted\" one"})");

    auto json = SaveToFile::CreateJson({"PLAYER_SAVE", "QUEST_SAVE"});

    ASSERT_TRUE(json);
    const nlohmann::json parsed = nlohmann::json::parse(*json);
    EXPECT_EQ(parsed.size(), 1u);
    // The record stays a string inside the JSON, so its own quotes must survive a second escaping.
    EXPECT_EQ(parsed.at("map").at("PLAYER_SAVE"), R"({"_breakPower":1,"_name":"A \"quoted\" one"})");
    // Never stored, yet still listed.
    EXPECT_EQ(parsed.at("map").at("QUEST_SAVE"), "{}");
    EXPECT_EQ(SaveToFile::CreateJson({}).value(), R"({"map":{}})");
}

}  // namespace
}  // namespace vexa::test
