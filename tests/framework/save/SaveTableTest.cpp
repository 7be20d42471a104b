// The record table handed to the store decides which records it registers and in which order, what the cloud copy's
// two lists hold, and which record counts play time.
#include "framework/save/Save.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "tests/framework/save/SaveTestRecords.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::Preferences;

// The store instance and its table are process-wide state, so every test opens a fresh in-memory
// preference store and puts the suite's usual table back when it ends.
class SaveTableTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>()));
    }
    void TearDown() override {
        // The store goes first: UseTable refuses a table while a store exists, so the other order
        // would leave this test's table in place for the next one.
        Save::ResetSave();
        Save::UseTable(TestSaveTable());
        EngineFixture::TearDown();
    }
    // Lets one test run several cases from nothing: SetUp opens an empty preference store, and
    // clearing the log keeps one case's errors out of the next case's count.
    void RestartProcess() {
        TearDown();
        ClearLog();
        SetUp();
    }
    // A new store over `table`.
    static Save& StoreOver(std::span<const SaveTableEntry> table) {
        // Only the store is replaced. The preferences stay as they are, so a second call in the
        // same test loads what the first store wrote.
        Save::ResetSave();
        EXPECT_TRUE(Save::UseTable(table));
        return Save::Instance();
    }
    int ErrorsNaming(const std::string& text) const {
        int n = 0;
        for (const CapturedLog& l : log_)
            n += l.type == engine::LogType::Error && l.message.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
};

struct TableCase {
    const char* name;
    std::vector<SaveTableEntry> table;
    // Keys of the entries whose class is registered, in table order.
    std::vector<std::string> keys;
    // Class names listed as SaveTypes or Both, in table order, including a class that is not
    // registered.
    std::vector<std::string_view> saveTypes;
    // Maps class name to key, the reverse of how an entry is written, for entries listed as
    // SaveKeys or Both.
    std::map<std::string_view, std::string_view> saveKeys;
    bool savesExist;
};

// At namespace scope: a table must outlive the store that was made over it.
const TableCase kTableCases[] = {
    {"as listed",
     {{"FIRST", "SettingsSave", CloudLists::SaveTypes},
      {"SECOND", "PlayerSave", CloudLists::Both},
      {"THIRD", "QuestSave", CloudLists::SaveKeys},
      {"FOURTH", "SaveTestNotInTheTable", CloudLists::None}},
     {"FIRST", "SECOND", "THIRD", "FOURTH"},
     {"SettingsSave", "PlayerSave"},
     {{"PlayerSave", "SECOND"}, {"QuestSave", "THIRD"}},
     true},
    {"reversed, other lists",
     {{"FOURTH", "SaveTestNotInTheTable", CloudLists::Both},
      {"THIRD", "QuestSave", CloudLists::None},
      {"SECOND", "PlayerSave", CloudLists::SaveTypes},
      {"FIRST", "SettingsSave", CloudLists::SaveKeys}},
     {"FOURTH", "THIRD", "SECOND", "FIRST"},
     {"SaveTestNotInTheTable", "PlayerSave"},
     {{"SaveTestNotInTheTable", "FOURTH"}, {"SettingsSave", "FIRST"}},
     true},
    // The download must not start over a copy the store cannot hold.
    {"a cloud class that is not registered",
     {{"ONE", "PlayerSave", CloudLists::Both}, {"GONE", "CinematicsSave", CloudLists::SaveTypes}},
     {"ONE"},
     {"PlayerSave", "CinematicsSave"},
     {{"PlayerSave", "ONE"}},
     false},
};

TEST_F(SaveTableTest, TheTableDecidesOrderKeysAndTheCloudLists) {
    for (const TableCase& c : kTableCases) {
        SCOPED_TRACE(c.name);
        Save& store = StoreOver(c.table);

        EXPECT_EQ(store.GetAllKeys(), c.keys);
        EXPECT_EQ(Save::SaveTypes(), c.saveTypes);
        EXPECT_EQ(Save::SaveKeys(), c.saveKeys);
        // Asked before this case calls SaveAll. The third case expects false because its SaveTypes
        // names CinematicsSave, for which the store holds no record.
        EXPECT_EQ(store.SavesExist(), c.savesExist);
        for (const SaveTableEntry& entry : c.table) {
            const ISave* save = store.GetData(engine::TypeRegistry::Find(entry.type));
            // An entry whose class is not registered yields no record, and the key list above has
            // already covered it. For the others the record must carry the key of its own entry.
            if (save != nullptr) EXPECT_EQ(save->Key(), entry.key) << entry.type;
        }
        ASSERT_TRUE(store.SaveAll());
        for (const std::string& key : c.keys)
            EXPECT_TRUE(Preferences::HasKey(key)) << key;
    }
}

// Found by what the record implements, not by its class name: another record can count it, and a table without one
// counts nothing and reports nothing.
TEST_F(SaveTableTest, PlayTimeGoesToTheRecordOfTheTableThatCountsIt) {
    struct Case {
        const char* name;
        std::vector<SaveTableEntry> table;
        const char* key;
        // The exact stored text. Fields at their type's default are left out: PlayerSave writes
        // _breakPower 1 and _unlocked [7] but not _gearPower 0.
        const char* text;
    };
    const Case cases[] = {
        {"another class",
         {{"PLAYER", "PlayerSave", CloudLists::Both}, {"CLOCK", "SaveTestPlayClock", CloudLists::Both}},
         "CLOCK",
         R"({"_seconds":10})"},
        {"GeneralSave under another key",
         {{"GENERAL", "GeneralSave", CloudLists::None}},
         "GENERAL",
         R"({"_playTime":10})"},
        {"none", {{"PLAYER", "PlayerSave", CloudLists::Both}}, "PLAYER", R"({"_breakPower":1,"_unlocked":[7]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartProcess();
        Save& store = StoreOver(c.table);
        // Time moves after the store is made, and SaveAll hands it over in whole seconds: 10.6
        // arrives as 10, not 11.
        clock_->Set(10.6);

        ASSERT_TRUE(store.SaveAll());

        EXPECT_EQ(Preferences::GetString(c.key), c.text);
        EXPECT_EQ(CountLogged(engine::LogType::Error), 0);
        // The tables live in the local `cases`, which is gone before TearDown runs, so the last
        // store has to be dropped here.
        Save::ResetSave();
    }
}

// A game update that adds a record: what the older table stored reads back whole, the new record starts as a new one,
// and the store still counts as complete (the cloud check must not take the player for a fresh install).
const SaveTableEntry kOlderTable[] = {{"PLAYER", "PlayerSave", CloudLists::Both},
                                      {"SETTINGS", "SettingsSave", CloudLists::Both}};
// The new entry stands in the middle, which moves SETTINGS from second to third place; a load that
// went by position instead of key would mix the records up.
const SaveTableEntry kNewerTable[] = {{"PLAYER", "PlayerSave", CloudLists::Both},
                                      {"ADDED", "QuestSave", CloudLists::Both},
                                      {"SETTINGS", "SettingsSave", CloudLists::Both}};

TEST_F(SaveTableTest, AStoreWrittenBeforeTheTableGainedARecordLoadsAsBeforeAndStaysComplete) {
    Save& older = StoreOver(kOlderTable);
    older.GetData<PlayerSaveStandIn>()->_breakPower = 5;
    older.GetData<SettingsSaveStandIn>()->_music = true;
    ASSERT_TRUE(older.ForceSaveToDisk());
    const std::string player = Preferences::GetString("PLAYER");
    const std::string settings = Preferences::GetString("SETTINGS");
    // Makes sure the older store left no trace of the new key, so the load below really meets a
    // missing one.
    ASSERT_FALSE(Preferences::HasKey("ADDED"));

    Save& newer = StoreOver(kNewerTable);
    EXPECT_EQ(newer.GetData<PlayerSaveStandIn>()->_breakPower, 5);
    EXPECT_TRUE(newer.GetData<SettingsSaveStandIn>()->_music);
    // TableSaveStandIn<1> is the class registered as "QuestSave", the type of the ADDED entry.
    ASSERT_NE(newer.GetData<TableSaveStandIn<1>>(), nullptr);
    EXPECT_EQ(newer.GetData<TableSaveStandIn<1>>()->_value, 0);
    EXPECT_TRUE(newer.SavesExist());
    EXPECT_EQ(CountLogged(engine::LogType::Error), 0);
    ASSERT_TRUE(newer.ForceSaveToDisk());
    // The whole texts are compared, so loading and saving again under the newer table must change
    // nothing in the old records.
    EXPECT_EQ(Preferences::GetString("PLAYER"), player);
    EXPECT_EQ(Preferences::GetString("SETTINGS"), settings);
    EXPECT_TRUE(Preferences::HasKey("ADDED"));
}

TEST_F(SaveTableTest, ATableIsTakenOnlyWhileNoStoreExists) {
    // Static because the store made over it at the end of the test is still alive when TearDown
    // runs, after the locals are gone.
    static const SaveTableEntry other[] = {{"ONE", "PlayerSave", CloudLists::Both}};
    Save& store = Save::Instance();

    EXPECT_FALSE(Save::UseTable(other));
    EXPECT_EQ(ErrorsNaming("Save::UseTable"), 1);
    // Compares addresses, not contents: the refused call must leave the very same array installed.
    EXPECT_EQ(Save::Table().data(), TestSaveTable().data());
    store.Reset();
    // The table has 16 entries, but CinematicsSave is not registered and gets no record.
    EXPECT_EQ(store.GetAllKeys().size(), 15u);
    // Also 15, for another reason: CinematicsSave is listed for SaveKeys only, while the 14 Both
    // entries and CloudSystemSave make up this list.
    EXPECT_EQ(Save::SaveTypes().size(), 15u);

    Save::ResetSave();
    EXPECT_TRUE(Save::UseTable(other));
    EXPECT_EQ(Save::Instance().GetAllKeys(), std::vector<std::string>{"ONE"});
}

TEST_F(SaveTableTest, WithoutATableTheStoreHoldsNothingAndSaysWhy) {
    ASSERT_TRUE(Save::UseTable({}));
    Save& store = Save::Instance();

    EXPECT_TRUE(store.GetAllKeys().empty());
    EXPECT_EQ(store.GetData<PlayerSaveStandIn>(), nullptr);
    EXPECT_EQ(ErrorsNaming("Save::UseTable"), 1);
    // An empty table is reported once but is no failed load: saving stays enabled, and SaveAll
    // succeeds with nothing to write.
    EXPECT_FALSE(Save::savingDisabled);
    EXPECT_TRUE(store.SaveAll());
    EXPECT_TRUE(Save::SaveTypes().empty());
}

}  // namespace
}  // namespace vexa::test
