/*
 * Takes the save store through its life over an in-memory preference store: first load, saving,
 * flushing, resetting, unreadable texts and the tables of keys and classes. Saving turns live
 * records into texts in the preferences, and a flush carries the changed texts on to the backing
 * store, whose counters show what arrived. A reset goes the other way and builds new records from
 * the texts, so pointers fetched before it must be fetched again. The store, its saving switch and
 * the constructor hook are static, which is why the fixture clears and reopens state around each
 * test.
 */
#include "framework/save/Save.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/save/SavableObject.h"
#include "tests/framework/save/SaveTestRecords.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::Preferences;

// The table's keys in registration order, without "CINEMATICS_SAVE" (its class is not registered here).
const std::vector<std::string> kRegisteredKeys = {
    "PLAYER_SAVE",        "QUEST_SAVE",      "CURRENCIES_SAVE",   "GENERAL_SAVE",   "GAME_PROGRESS_SAVE",
    "SETTINGS_SAVE",      "TUTORIAL_SAVE",   "HUNT_SAVE",         "GENERATOR_SAVE", "CONVERTERS_SAVE",
    "RESOURCE_LIST_SAVE", "TIME_STAMP_SAVE", "ACHIEVEMENTS_SAVE", "Skins_SAVE",     "CLOUD_SYSTEM_SAVE"};

class SaveStoreTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The hook is static and may refer to locals of a test that has ended, so it is cleared at
        // both ends of a test.
        SettingsSaveStandIn::onConstructed = nullptr;
        auto store = std::make_unique<engine::MemoryPreferenceStore>();
        // Taken before the move: the preferences own the store from then on.
        disk_ = store.get();
        ASSERT_TRUE(Preferences::Open(std::move(store)));
    }
    void TearDown() override {
        SettingsSaveStandIn::onConstructed = nullptr;
        EngineFixture::TearDown();
    }

    // A new process: fresh engine, clock, preference store, store and log capture.
    void RestartProcess() {
        TearDown();
        // Cleared between the two halves, so errors counted later belong to the new process.
        ClearLog();
        SetUp();
    }

    // Counts errors alone; a warning or debug line with the same text does not add to the number.
    int ErrorsNaming(const std::string& text) const {
        int n = 0;
        for (const CapturedLog& l : log_)
            n += l.type == engine::LogType::Error && l.message.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    // Asks the preferences, so texts that are not flushed yet count too. The result keeps the
    // order of kRegisteredKeys, and a key outside that list does not show up.
    static std::vector<std::string> StoredKeys() {
        std::vector<std::string> keys;
        for (const std::string& key : kRegisteredKeys)
            if (Preferences::HasKey(key)) keys.push_back(key);
        return keys;
    }

    // Not owned. It points at the store opened last, so RestartProcess makes an earlier copy of
    // this pointer stale.
    engine::MemoryPreferenceStore* disk_ = nullptr;
};

TEST_F(SaveStoreTest, FirstStartGivesFreshRecordsAndWritesNothingUntilASave) {
    // Saving is off until the store exists; the first Instance call loads the records and then
    // switches it on.
    EXPECT_TRUE(Save::savingDisabled);
    Save& store = Save::Instance();

    EXPECT_FALSE(Save::savingDisabled);
    PlayerSaveStandIn* player = store.GetData<PlayerSaveStandIn>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->_breakPower, 1);  // made by its constructor, not read from "{}"
    EXPECT_EQ(player->_unlocked, std::vector<int>{7});
    ASSERT_NE(store.GetData<GameProgressSaveStandIn>(), nullptr);
    EXPECT_EQ(store.GetData<GameProgressSaveStandIn>()->_levels.size(), 1u);
    for (std::string_view type : Save::SaveTypes())
        EXPECT_NE(store.GetData(engine::TypeRegistry::Find(type))->RawData(), nullptr) << type;
    // Loading makes the objects without storing a text for them, so a first start leaves the
    // preferences as they were.
    EXPECT_TRUE(StoredKeys().empty());
    EXPECT_FALSE(Preferences::hasPendingChanges());

    store.SaveData<GeneralSaveStandIn>();
    EXPECT_EQ(StoredKeys(), std::vector<std::string>{"GENERAL_SAVE"});
    // SaveData puts the text in the preferences and stops there.
    EXPECT_EQ(Preferences::flushCount(), 0);
}

TEST_F(SaveStoreTest, NothingIsWrittenFromInsideTheFirstReset) {
    // Code that reaches the store while it makes its records (a record's constructor here) gets the store being
    // loaded, with saving disabled.
    Save* reached = nullptr;
    bool disabledInside = false;
    // Runs in the middle of the first Instance call, when the settings record is constructed, and
    // tries each way of saving: another record, the record being made, all of them, and a forced
    // flush.
    SettingsSaveStandIn::onConstructed = [&] {
        reached = &Save::Instance();
        disabledInside = Save::savingDisabled;
        reached->SaveData<PlayerSaveStandIn>();
        reached->SaveData<SettingsSaveStandIn>();
        reached->SaveAll();
        reached->ForceSaveToDisk();
    };

    Save& store = Save::Instance();

    // The nested Instance call has to return the store under construction; making a second one
    // would start the load over again.
    EXPECT_EQ(reached, &store);
    EXPECT_TRUE(disabledInside);
    EXPECT_TRUE(StoredKeys().empty());
    EXPECT_EQ(Preferences::flushCount(), 0);
    EXPECT_FALSE(Save::savingDisabled);
    // The same call that did nothing during the load stores its text now.
    store.SaveData<PlayerSaveStandIn>();
    EXPECT_TRUE(Preferences::HasKey("PLAYER_SAVE"));
}

TEST_F(SaveStoreTest, ResettingFromInsideTheLoadIsRefused) {
    SettingsSaveStandIn::onConstructed = [] {
        Save::Instance().Reset();
        Save::ResetSave();
    };

    Save& store = Save::Instance();

    EXPECT_EQ(&Save::Instance(), &store);
    EXPECT_EQ(store.GetAllKeys(), kRegisteredKeys);
    EXPECT_NE(store.GetData<SettingsSaveStandIn>(), nullptr);
    // One error for each refused call, Reset and ResetSave.
    EXPECT_EQ(ErrorsNaming("while the store"), 2);
    EXPECT_FALSE(Save::savingDisabled);
}

TEST_F(SaveStoreTest, SaveAllNeverFlushesAndForceSaveFlushesOnce) {
    Save& store = Save::Instance();
    store.GetData<PlayerSaveStandIn>()->_gearPower = 4;

    ASSERT_TRUE(store.SaveAll());
    EXPECT_EQ(StoredKeys(), kRegisteredKeys);
    // All keys have a text by now, yet neither the flush count nor the backing store's apply count
    // has moved.
    EXPECT_EQ(Preferences::flushCount(), 0);
    EXPECT_EQ(disk_->applyCount(), 0);

    ASSERT_TRUE(store.ForceSaveToDisk());
    EXPECT_EQ(Preferences::flushCount(), 1);
    EXPECT_EQ(disk_->applyCount(), 1);
    EXPECT_EQ(disk_->entries().size(), kRegisteredKeys.size());
    EXPECT_FALSE(Preferences::hasPendingChanges());

    Save::savingDisabled = true;
    // With saving disabled the call reports success but does nothing: the flush count stays at 1.
    EXPECT_TRUE(store.ForceSaveToDisk());
    EXPECT_EQ(Preferences::flushCount(), 1);
}

TEST_F(SaveStoreTest, OnlyChangedTextsAreLeftForTheNextFlush) {
    Save& store = Save::Instance();
    ASSERT_TRUE(store.ForceSaveToDisk());

    store.SaveAll();
    // Saving a text equal to the one already held leaves nothing pending.
    EXPECT_FALSE(Preferences::hasPendingChanges());

    store.GetData<PlayerSaveStandIn>()->_gearPower = 5;
    store.SaveAll();
    EXPECT_TRUE(Preferences::hasPendingChanges());
    ASSERT_TRUE(store.ForceSaveToDisk());
    EXPECT_EQ(disk_->entries().size(), kRegisteredKeys.size());
    // Throws away whatever was not flushed, so the text read next must have reached the backing
    // store.
    Preferences::DiscardPendingForTests();
    EXPECT_EQ(Preferences::GetString("PLAYER_SAVE"), R"({"_breakPower":1,"_gearPower":5,"_unlocked":[7]})");
}

// How often each flush so far wrote each record's key to the store.
TEST_F(SaveStoreTest, AFlushWritesOnlyTheRecordsWhoseTextChanged) {
    Save& store = Save::Instance();
    // Held from before the first flush: the store never sees the changes made through them.
    PlayerSaveStandIn* player = store.GetData<PlayerSaveStandIn>();
    // Refers into the record's list, so it holds as long as the record is not replaced and the
    // list does not grow.
    BaseSaveStandIn& level = store.GetData<GameProgressSaveStandIn>()->_levels.front();
    auto writes = [&] {
        std::vector<int> counts;
        for (const std::string& key : kRegisteredKeys)
            counts.push_back(disk_->writesOf(key));
        return counts;
    };
    // Builds the expected counts by adding one at the position of each named key. PLAYER_SAVE is
    // at 0 and GAME_PROGRESS_SAVE at 4, so 1,1,1,1,1 becomes 2,1,1,1,2. A name must be in
    // kRegisteredKeys, or the index would lie past the end.
    auto onlyChanged = [&](std::vector<int> before, std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            const auto at = std::find(kRegisteredKeys.begin(), kRegisteredKeys.end(), key) - kRegisteredKeys.begin();
            ++before[static_cast<std::size_t>(at)];
        }
        return before;
    };

    ASSERT_TRUE(store.ForceSaveToDisk());
    const std::vector<int> first = writes();
    // Nothing was stored before, so the first flush writes each key exactly once.
    EXPECT_EQ(first, std::vector<int>(kRegisteredKeys.size(), 1));

    ASSERT_TRUE(store.ForceSaveToDisk());
    EXPECT_EQ(writes(), first) << "nothing changed: nothing written";

    player->_gearPower = 3;
    level.level = 4;
    ASSERT_TRUE(store.ForceSaveToDisk());
    const std::vector<int> second = writes();
    EXPECT_EQ(second, onlyChanged(first, {"PLAYER_SAVE", "GAME_PROGRESS_SAVE"}));

    // Saved three times between two flushes, it is still written once.
    player->_unlocked.push_back(8);
    store.SaveAll();
    store.SaveAll();
    ASSERT_TRUE(store.ForceSaveToDisk());
    EXPECT_EQ(writes(), onlyChanged(second, {"PLAYER_SAVE"}));
    EXPECT_EQ(disk_->entries().at("PLAYER_SAVE"),
              engine::PreferenceValue(std::string(R"({"_breakPower":1,"_gearPower":3,"_unlocked":[7,8]})")));
}

TEST_F(SaveStoreTest, AFailedFlushIsReportedAndTheTextsStayPending) {
    Save& store = Save::Instance();
    // One apply fails and the next succeeds, so the second call shows that the retry needs no new
    // change to a record.
    disk_->FailNextApplies();

    EXPECT_FALSE(store.ForceSaveToDisk());
    EXPECT_TRUE(Preferences::hasPendingChanges());
    EXPECT_TRUE(store.ForceSaveToDisk());
    EXPECT_EQ(disk_->entries().size(), kRegisteredKeys.size());
}

TEST_F(SaveStoreTest, SaveDataWritesOnlyItsRecord) {
    Save& store = Save::Instance();
    // Neither class has a record in the store, so both calls pass without storing anything.
    store.SaveData<UnregisteredRecord>();
    store.SaveData<NotInTheTable>();
    EXPECT_TRUE(StoredKeys().empty());

    store.GetData<PlayerSaveStandIn>()->_gearPower = 2;
    store.SaveData<PlayerSaveStandIn>();
    EXPECT_EQ(StoredKeys(), std::vector<std::string>{"PLAYER_SAVE"});
    EXPECT_EQ(Preferences::GetString("PLAYER_SAVE"), R"({"_breakPower":1,"_gearPower":2,"_unlocked":[7]})");
}

// What the store reads back from texts in both forms (the stored form and the cloud copy's full form).
struct ReadCase {
    const char* name;
    const char* text;
    int breakPower;
    int gearPower;
    std::vector<int> unlocked;
};

TEST_F(SaveStoreTest, StoredTextsReadBackByTheStoreRules) {
    // A null and an absent list differ: the null in the second row leaves the constructor's 7, the
    // missing list in the first reads as empty. When the whole text is null, nothing is read into
    // the record and it keeps all of the constructor's values.
    const ReadCase cases[] = {
        // Absent members read as the type default, not the constructor's value: stored texts rely on it.
        {"absent members", R"({"_gearPower":3})", 0, 3, {}},
        {"explicit null keeps the constructed list", R"({"_breakPower":2,"_unlocked":null})", 2, 0, {7}},
        {"lists are replaced", R"({"_breakPower":1,"_unlocked":[3]})", 1, 0, {3}},
        {"full form", R"({"_breakPower":5,"_gearPower":0,"_unlocked":[1,2]})", 5, 0, {1, 2}},
        {"member order", R"({"_unlocked":[],"_gearPower":6,"_breakPower":1})", 1, 6, {}},
        {"null text", "null", 1, 0, {7}},
    };
    for (const ReadCase& c : cases) {
        Preferences::SetString("PLAYER_SAVE", c.text);
        // From the second row on the store already exists, so only a reset makes it read the new
        // text. The record is fetched afterwards because the reset replaces the object.
        Save::Instance().Reset();
        const PlayerSaveStandIn* player = Save::Instance().GetData<PlayerSaveStandIn>();
        ASSERT_NE(player, nullptr) << c.name;
        EXPECT_EQ(player->_breakPower, c.breakPower) << c.name;
        EXPECT_EQ(player->_gearPower, c.gearPower) << c.name;
        EXPECT_EQ(player->_unlocked, c.unlocked) << c.name;
    }

    Preferences::SetString("GAME_PROGRESS_SAVE", R"({"_levels":[{"level":4}]})");
    Save::Instance().Reset();
    const auto& levels = Save::Instance().GetData<GameProgressSaveStandIn>()->_levels;
    // The constructor already puts one level in the list, so a size of 1 shows that the stored
    // list replaced it and was not appended.
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].level, 4);
}

// Whatever happens between two saves, the play time added is the whole seconds elapsed.
struct PlayTimeCase {
    const char* between;
    std::function<void()> act;
};

TEST_F(SaveStoreTest, PlayTimeCountsWholeSecondsOnceAcrossResets) {
    const PlayTimeCase cases[] = {
        {"nothing", [] {}},
        {"Reset", [] { Save::Instance().Reset(); }},
        {"ResetSave", [] { Save::ResetSave(); }},
    };
    for (const PlayTimeCase& c : cases) {
        // Each row needs its own start, or the play time and the clock of the previous row would
        // carry over.
        RestartProcess();
        clock_->Set(10.6);
        Save::Instance().SaveAll();
        EXPECT_EQ(Save::Instance().GetData<GeneralSaveStandIn>()->_playTime, 10) << c.between;
        c.act();
        clock_->Set(20.3);
        Save::Instance().SaveAll();
        // Cutting each interval by itself would lose a second: 20.3 - 10.6 = 9.7 gives 9, and 10 +
        // 9 = 19. The fraction left by the first save has to be carried along to reach 20.
        EXPECT_EQ(Save::Instance().GetData<GeneralSaveStandIn>()->_playTime, 20) << c.between;
        EXPECT_EQ(Preferences::GetString("GENERAL_SAVE"), R"({"_playTime":20})") << c.between;
    }
}

TEST_F(SaveStoreTest, AfterTheCloudDownloadEmptiedTheListReceivedTextsSurvive) {
    Save& store = Save::Instance();
    PlayerSaveStandIn* before = store.GetData<PlayerSaveStandIn>();
    before->_gearPower = 2;
    store.SaveAll();

    // Empties the list that saving and loading walk through, while the records themselves stay
    // alive and can still be fetched.
    store.Saves().clear();
    Preferences::SetString("PLAYER_SAVE", R"({"_breakPower":9})");
    // With nothing in the list this writes no record, so the gear power of 2 held in memory does
    // not overwrite the received text.
    store.SaveAll();
    store.LoadAll();
    EXPECT_EQ(Preferences::GetString("PLAYER_SAVE"), R"({"_breakPower":9})");
    // LoadAll walks the same empty list, so game code keeps its object and its values until the
    // reset.
    EXPECT_EQ(store.GetData<PlayerSaveStandIn>(), before);
    EXPECT_EQ(before->_gearPower, 2);
    // The check for existing records does not depend on the emptied list, though the list of keys
    // does.
    EXPECT_TRUE(store.SavesExist());
    EXPECT_TRUE(store.GetAllKeys().empty());

    // The reboot's Reset loads what was received.
    store.Reset();
    EXPECT_EQ(store.GetData<PlayerSaveStandIn>()->_breakPower, 9);
    EXPECT_EQ(store.GetAllKeys(), kRegisteredKeys);
}

TEST_F(SaveStoreTest, AddRefusesTheSameRecordAndTheSameKey) {
    Save& store = Save::Instance();
    const engine::TypeInfo& type = *engine::TypeRegistry::Find<NotInTheTable>();

    EXPECT_FALSE(store.Add(nullptr));
    // The class is new to the store, but the key is taken, and one key must not serve two records.
    EXPECT_FALSE(store.Add(std::make_unique<SavableObject>(type, "PLAYER_SAVE", false)));
    // The store already holds this one: it must stay held exactly once (a double delete would show here).
    ISave* held = store.Saves()[1];
    // The temporary pointer claims an object the store already owns, so a refusing Add has to let
    // go of it and not delete it.
    EXPECT_FALSE(store.Add(std::unique_ptr<ISave>(held)));
    EXPECT_EQ(store.GetAllKeys(), kRegisteredKeys);

    EXPECT_TRUE(store.Add(std::make_unique<SavableObject>(type, "EXTRA_SAVE", false)));
    EXPECT_EQ(store.GetAllKeys().back(), "EXTRA_SAVE");

    // Once the cloud download dropped it from the list, a held record may come back.
    store.Saves().clear();
    EXPECT_TRUE(store.Add(std::unique_ptr<ISave>(held)));
    // Position 1 was the quest record; it returns alone, as adding one record does not refill the
    // list.
    EXPECT_EQ(store.GetAllKeys(), std::vector<std::string>{"QUEST_SAVE"});
}

TEST_F(SaveStoreTest, OnDemandRecordsAreLeftToTheirFirstUse) {
    Save& store = Save::Instance();
    Preferences::SetString("EXTRA_SAVE", R"({"_value":3})");
    auto record = std::make_unique<SavableObject>(*engine::TypeRegistry::Find<NotInTheTable>(), "EXTRA_SAVE", true);
    // Kept before the move, because the store owns the record afterwards.
    ISave* onDemand = record.get();
    ASSERT_TRUE(store.Add(std::move(record)));

    store.LoadAll();
    // LoadAll passes over a record marked as on demand, even though a text is waiting under its
    // key.
    EXPECT_EQ(onDemand->RawData(), nullptr);
    onDemand->OnLoaded({nullptr, [](void*) {}});
    // The record now holds a new object that never saw the stored 3. Saving it here would
    // overwrite that text, so SaveAll leaves it out.
    store.SaveAll();
    EXPECT_EQ(Preferences::GetString("EXTRA_SAVE"), R"({"_value":3})");
}

// Texts that cannot be read as the record's class.
TEST_F(SaveStoreTest, AnUnreadableTextIsKeptAsideAndSavingStaysOn) {
    // Broken JSON, an array where an object belongs and a member of the wrong type all have to end
    // the same way.
    const char* unreadable[] = {"{not json", "[1,2]", R"({"_playTime":"soon"})", ""};
    for (const char* text : unreadable) {
        RestartProcess();
        Preferences::SetString("GENERAL_SAVE", text);
        // A readable text beside the bad one shows that one failing record does not spoil the
        // others.
        Preferences::SetString("PLAYER_SAVE", R"({"_breakPower":3})");

        Save& store = Save::Instance();

        EXPECT_FALSE(Save::savingDisabled) << text;
        EXPECT_EQ(store.GetData<GeneralSaveStandIn>()->_playTime, 0) << text;
        EXPECT_EQ(store.GetData<PlayerSaveStandIn>()->_breakPower, 3) << text;
        // The fallback text tells a missing backup apart from any text that was kept.
        EXPECT_EQ(Preferences::GetString("GENERAL_SAVE_UNREADABLE", "(absent)"), text) << text;
        // The quotes belong to the search text: they keep a message naming just the backup key
        // from being counted.
        EXPECT_EQ(ErrorsNaming("'GENERAL_SAVE'"), 1) << text;

        // The startup scene resets again before anything is saved: nothing more is kept or reported.
        store.Reset();
        EXPECT_FALSE(Preferences::HasKey("GENERAL_SAVE_UNREADABLE_2")) << text;
        EXPECT_EQ(ErrorsNaming("'GENERAL_SAVE'"), 1) << text;

        store.GetData<GeneralSaveStandIn>()->_appRated = true;
        store.SaveAll();
        // The first save after the failure replaces the bad text under the main key, so the backup
        // is the one place that still holds it.
        EXPECT_EQ(Preferences::GetString("GENERAL_SAVE"), R"({"_appRated":true})") << text;
        EXPECT_EQ(Preferences::GetString("GENERAL_SAVE_UNREADABLE", "(absent)"), text) << text;
    }
}

TEST_F(SaveStoreTest, LaterUnreadableTextsOfARecordGoToFurtherBackupKeys) {
    Preferences::SetString("GENERAL_SAVE", "{first");
    Save::Instance();
    Preferences::SetString("GENERAL_SAVE", "{second");
    // The second bad text differs from the one kept, so it gets the next key and the first backup
    // is not overwritten.
    Save::Instance().Reset();

    EXPECT_EQ(Preferences::GetString("GENERAL_SAVE_UNREADABLE"), "{first");
    EXPECT_EQ(Preferences::GetString("GENERAL_SAVE_UNREADABLE_2"), "{second");
    EXPECT_EQ(ErrorsNaming("'GENERAL_SAVE'"), 2);
}

TEST_F(SaveStoreTest, ARecordThatCannotBeMadeLeavesSavingOnForTheOthers) {
    SettingsSaveStandIn::onConstructed = [] { throw std::runtime_error("no settings today"); };

    // The exception from the constructor ends inside the load, which logs it and goes on with the
    // remaining records.
    Save& store = Save::Instance();

    EXPECT_FALSE(Save::savingDisabled);
    EXPECT_EQ(ErrorsNaming("no settings today"), 1);
    EXPECT_NE(store.GetData<PlayerSaveStandIn>(), nullptr);
    store.SaveAll();
    EXPECT_TRUE(Preferences::HasKey("PLAYER_SAVE"));
    // A record without an object is skipped by SaveAll, so no text is stored for it.
    EXPECT_FALSE(Preferences::HasKey("SETTINGS_SAVE"));
    // Asked for again, it is made now.
    EXPECT_NE(store.GetData<SettingsSaveStandIn>(), nullptr);
}

TEST_F(SaveStoreTest, KeysAndClassTablesAreExact) {
    Save& store = Save::Instance();
    EXPECT_EQ(store.GetAllKeys(), kRegisteredKeys);
    store.SaveAll();
    // Keys are case-sensitive, and this one is in mixed case. Another spelling would no longer
    // find the texts stored under it.
    EXPECT_TRUE(Preferences::HasKey("Skins_SAVE"));
    EXPECT_FALSE(Preferences::HasKey("SKINS_SAVE"));

    EXPECT_EQ(Save::SaveTypes().front(), "PlayerSave");
    EXPECT_EQ(Save::SaveTypes()[12], "AchievementSave");
    EXPECT_EQ(Save::SaveTypes().back(), "CloudSystemSave");
    EXPECT_EQ(std::count(Save::SaveTypes().begin(), Save::SaveTypes().end(), "CinematicsSave"), 0);

    const auto& keys = Save::SaveKeys();
    // Not the same fifteen as in kRegisteredKeys: this map has CinematicsSave, which is not
    // registered, and lacks CloudSystemSave, so 15 + 1 - 1 = 15.
    EXPECT_EQ(keys.size(), 15u);
    EXPECT_EQ(keys.at("SkinSave"), "Skins_SAVE");
    EXPECT_EQ(keys.at("CinematicsSave"), "CINEMATICS_SAVE");
    EXPECT_EQ(keys.count("CloudSystemSave"), 0u);
    for (std::string_view type : Save::SaveTypes()) {
        // The map has no entry for this class, and at() would throw.
        if (type == "CloudSystemSave") continue;
        // The cloud copy uploads each record under its key: it must be the key the record is stored under.
        EXPECT_EQ(store.GetData(engine::TypeRegistry::Find(type))->Key(), keys.at(type)) << type;
    }
}

TEST_F(SaveStoreTest, AnUnregisteredTableNameIsReportedOnceAndLeftOut) {
    Save& store = Save::Instance();
    // Goes through the table a second time, so the single error below shows that the report is not
    // repeated at each load.
    store.Reset();

    EXPECT_EQ(ErrorsNaming("CinematicsSave"), 1);
    // Counts errors of any text, so leaving out the unregistered class must not cause others.
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
    const std::vector<std::string> keys = store.GetAllKeys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "CINEMATICS_SAVE"), 0);
    EXPECT_FALSE(store.IsSaveExist(engine::TypeRegistry::Find("CinematicsSave")));
    // Asking for no class, an unregistered one or one outside the table gives null, so callers
    // have to check the result.
    EXPECT_EQ(store.GetData(nullptr), nullptr);
    EXPECT_EQ(store.GetData<UnregisteredRecord>(), nullptr);
    EXPECT_EQ(store.GetData<NotInTheTable>(), nullptr);
    // Every class of the cloud copy is there, so the download may go ahead.
    EXPECT_TRUE(store.SavesExist());
}

TEST_F(SaveStoreTest, LoadReadsAKeyAsAClass) {
    Save& store = Save::Instance();
    const engine::TypeInfo& type = *engine::TypeRegistry::Find<NotInTheTable>();
    // An absent key gives null without an error; the final count of 1 belongs to the unreadable
    // text alone.
    EXPECT_EQ(store.Load("ANY_SAVE", type), nullptr);

    Preferences::SetString("ANY_SAVE", R"({"_value":12})");
    // The returned pointer owns the object. It is separate from the store's records, and the cast
    // below must name the class that was passed in.
    engine::InstancePtr read = store.Load("ANY_SAVE", type);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(static_cast<NotInTheTable*>(read.get())->_value, 12);

    Preferences::SetString("ANY_SAVE", R"({"_value":"twelve"})");
    // A member of the wrong type gives null for the whole object, not one that is partly filled.
    EXPECT_EQ(store.Load("ANY_SAVE", type), nullptr);
    EXPECT_EQ(ErrorsNaming("'ANY_SAVE'"), 1);
}

TEST_F(SaveStoreTest, SaveAsWritesOneObjectUnlessSavingIsDisabled) {
    Save& store = Save::Instance();
    const engine::TypeInfo& type = *engine::TypeRegistry::Find<NotInTheTable>();
    NotInTheTable value;
    value._value = 5;

    Save::savingDisabled = true;
    // Skipping because saving is disabled counts as success, so true does not prove that a text
    // was stored.
    EXPECT_TRUE(store.SaveAs(&value, "ANY_SAVE", type));
    EXPECT_FALSE(Preferences::HasKey("ANY_SAVE"));

    Save::savingDisabled = false;
    EXPECT_TRUE(store.SaveAs(&value, "ANY_SAVE", type));
    EXPECT_EQ(Preferences::GetString("ANY_SAVE"), R"({"_value":5})");
    // A null object is a failure, and the text saved before it stays in place.
    EXPECT_FALSE(store.SaveAs(nullptr, "ANY_SAVE", type));
    EXPECT_EQ(Preferences::GetString("ANY_SAVE"), R"({"_value":5})");
}

TEST_F(SaveStoreTest, SwitchDataReplacesTheLiveObject) {
    Save& store = Save::Instance();
    auto replacement = std::make_unique<PlayerSaveStandIn>();
    replacement->_gearPower = 8;
    // Kept from before the move, to show that the store holds this very object and not a copy.
    PlayerSaveStandIn* raw = replacement.get();

    EXPECT_TRUE(store.SwitchData(std::move(replacement)));
    EXPECT_EQ(store.GetData<PlayerSaveStandIn>(), raw);
    // No record of this class exists to take the object, so the switch is refused.
    EXPECT_FALSE(store.SwitchData(std::make_unique<NotInTheTable>()));
}

}  // namespace
}  // namespace vexa::test
