/*
 * Runs the save store over a SQLite preference file in a temporary folder, to show that the game's
 * records register under their keys and survive a restart. The store and the preferences are
 * reached through static calls and shared by the whole process, so the fixture opens the
 * preferences, then resets the store, and resets it again at the end. The restart is imitated
 * inside one process: both are reset and the same file is opened again.
 */
#include <unistd.h>
#include <filesystem>

#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/save/Save.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/GeneralSave.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/save/QuestSave.h"
#include "game/core/save/SkinSave.h"
#include "tests/support/EngineFixture.h"

namespace {

using vexa::Save;

class SaveStoreRecordsTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // One folder per test and process: ctest runs the tests of a suite side by side.
        folder_ =
            std::filesystem::temp_directory_path() / ("vexa-save-records-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left over from an earlier run with the same process id would bring old records
        // into the test.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The preferences have to be open before the store is used, because the records' texts are
        // kept there.
        Open();
        Save::ResetSave();
    }
    void TearDown() override {
        // Undoes the setup in reverse order: the store, then the engine fixture, then the folder
        // with the database file.
        Save::ResetSave();
        EngineFixture::TearDown();
        std::filesystem::remove_all(folder_);
    }
    // Also called in the middle of a test to reopen the file; folder_ stays the same within a
    // test, so both calls reach the same database.
    void Open() {
        ASSERT_TRUE(engine::Preferences::Open(
            std::make_unique<engine::SqlitePreferenceStore>(folder_ / engine::SqlitePreferenceStore::kFileName)));
    }
    std::filesystem::path folder_;
};

// The comparison covers the order as well as the spelling. Skins_SAVE mixes upper and lower case,
// unlike the other keys, and a changed key would no longer find the text stored under it.
TEST_F(SaveStoreRecordsTest, TheSeventeenGameRecordsRegisterInOrderUnderTheirKeys) {
    EXPECT_EQ(
        Save::Instance().GetAllKeys(),
        (std::vector<std::string>{"PLAYER_SAVE", "QUEST_SAVE", "CURRENCIES_SAVE", "GENERAL_SAVE", "GAME_PROGRESS_SAVE",
                                  "SETTINGS_SAVE", "TUTORIAL_SAVE", "HUNT_SAVE", "GENERATOR_SAVE", "CONVERTERS_SAVE",
                                  "RESOURCE_LIST_SAVE", "TIME_STAMP_SAVE", "POPUP_INSTANCE_SAVE", "CINEMATICS_SAVE",
                                  "ACHIEVEMENTS_SAVE", "Skins_SAVE", "CLOUD_SYSTEM_SAVE"}));
    EXPECT_TRUE(Save::Instance().SavesExist());
    EXPECT_EQ(CountLogged(engine::LogType::Error), 0);
}

TEST_F(SaveStoreRecordsTest, EveryRecordSurvivesForceSaveToDiskAndAFreshStoreOnTheSameFile) {
    Save& store = Save::Instance();
    store.GetData<vexa::PlayerSave>()->SetGearPower(4);
    store.GetData<vexa::CurrenciesSave>()->SetCurrencyCount(vexa::CurrencyType::Energy, 37);
    store.GetData<vexa::GameProgressSave>()->GetBaseSave().UnlockArea(vexa::AreaType::Jungle);
    store.GetData<vexa::QuestSave>()->ClaimQuest("q1");
    store.GetData<vexa::SkinSave>()->SetSkinUnlocked(vexa::SkinType::Toxic);
    // GeneralSave keeps a whole number: 90.4 here is read back as a play time of 90 at the end.
    clock_->Advance(90.4);

    // What each record's text is after the save, for the comparison after reopening.
    ASSERT_TRUE(store.ForceSaveToDisk());
    std::map<std::string, std::string> written;
    for (const auto& key : store.GetAllKeys())
        written[key] = engine::Preferences::GetString(key, "<absent>");
    // One flush covers all the records, not one for each key.
    EXPECT_EQ(engine::Preferences::flushCount(), 1);

    // A new process: a fresh preference store on the same file and a new save store.
    engine::Preferences::ResetForTests();
    Open();
    // Without this reset Instance() would go on returning the old store, and the checks below
    // would see its records in memory instead of those in the file. The reference store must not
    // be used from here on.
    Save::ResetSave();
    Save& reopened = Save::Instance();
    for (const auto& key : reopened.GetAllKeys()) {
        // The new store already exists at this point, so equal texts also show that creating it
        // did not alter what was saved.
        EXPECT_EQ(engine::Preferences::GetString(key, "<absent>"), written[key]) << key;
    }
    EXPECT_EQ(reopened.GetData<vexa::PlayerSave>()->GearPower(), 4);
    EXPECT_EQ(reopened.GetData<vexa::CurrenciesSave>()->Get(vexa::CurrencyType::Energy), 37);
    EXPECT_FALSE(reopened.GetData<vexa::GameProgressSave>()->GetBaseSave().IsAreaLocked(vexa::AreaType::Jungle));
    EXPECT_TRUE(reopened.GetData<vexa::QuestSave>()->IsQuestClaimed("q1"));
    EXPECT_TRUE(reopened.GetData<vexa::SkinSave>()->IsSkinUnlocked(vexa::SkinType::Toxic));
    EXPECT_EQ(reopened.GetData<vexa::GeneralSave>()->PlayTime(), 90);
}

}  // namespace
