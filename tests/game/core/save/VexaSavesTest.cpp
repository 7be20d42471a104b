// The game's record table as the store sees it: every program linking the game starts with it, and the cloud copy's
// two lists keep the shape stored saves and the server's copies rely on.
#include "game/core/save/VexaSaves.h"

#include <gtest/gtest.h>

#include <map>
#include <string_view>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/save/Save.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using VexaSavesTest = EngineFixture;

TEST_F(VexaSavesTest, KeysKeepTheirStoredSpelling) {
    EXPECT_EQ(VexaSaves::VersioneerKey, "VERSIONEER_VERSION_DATA_STORE");
    EXPECT_EQ(VexaSaves::SkinSaveKey, "Skins_SAVE");
    EXPECT_EQ(VexaSaves::CinematicsSaveKey, "CINEMATICS_SAVE");
}

TEST_F(VexaSavesTest, TheStoreStartsWithTheGamesTable) {
    EXPECT_EQ(Save::Table().data(), VexaSaves::Table().data());
    EXPECT_EQ(Save::Table().size(), 16u);
}

TEST_F(VexaSavesTest, TheCloudListsDifferAsTheCopyNeeds) {
    const std::vector<std::string_view> types = {
        "PlayerSave",       "QuestSave",     "CurrenciesSave",  "GeneralSave",   "GameProgressSave",
        "SettingsSave",     "TutorialSave",  "HuntSave",        "GeneratorSave", "ConvertersSave",
        "ResourceListSave", "TimeStampSave", "AchievementSave", "SkinSave",      "CloudSystemSave"};
    EXPECT_EQ(Save::SaveTypes(), types);

    const std::map<std::string_view, std::string_view>& keys = Save::SaveKeys();
    EXPECT_EQ(keys.size(), 15u);
    EXPECT_EQ(keys.at("CinematicsSave"), "CINEMATICS_SAVE");
    EXPECT_EQ(keys.at("SkinSave"), "Skins_SAVE");
    EXPECT_EQ(keys.count("CloudSystemSave"), 0u);

    // The upload sends each record under the key it is stored under.
    ASSERT_TRUE(engine::Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>()));
    Save& store = Save::Instance();
    for (const auto& [type, key] : keys) {
        const ISave* save = store.GetData(engine::TypeRegistry::Find(type));
        ASSERT_NE(save, nullptr) << type;
        EXPECT_EQ(save->Key(), key) << type;
    }
    EXPECT_TRUE(store.SavesExist());
}

}  // namespace
}  // namespace vexa::test
