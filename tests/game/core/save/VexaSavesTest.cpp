// The game's record table as the store sees it: every program linking the game starts with it, and the cloud copy's
// two lists keep the shape stored saves and the server's copies rely on.
#include "game/core/save/VexaSaves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/cloudsave/CloudSaveService.h"
#include "backend/cloudsave/IGameRebootService.h"
#include "backend/session/ISessionHandler.h"
#include "backend/storage/ICloudStorageService.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/save/Save.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/save/PopupShowIntervalSave.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using VexaSavesTest = EngineFixture;

// The literals are repeated here on purpose of comparison: a stored record is found by its exact
// key, so a changed letter, or a change of case in Skins_SAVE, would leave existing data unread.
TEST_F(VexaSavesTest, KeysKeepTheirStoredSpelling) {
    EXPECT_EQ(VexaSaves::VersioneerKey, "VERSIONEER_VERSION_DATA_STORE");
    EXPECT_EQ(VexaSaves::SkinSaveKey, "Skins_SAVE");
    EXPECT_EQ(VexaSaves::CinematicsSaveKey, "CINEMATICS_SAVE");
}

TEST_F(VexaSavesTest, TheStoreStartsWithTheGamesTable) {
    // Comparing the data pointers shows that the store uses the game's own table and not an equal
    // copy of it.
    EXPECT_EQ(Save::Table().data(), VexaSaves::Table().data());
    EXPECT_EQ(Save::Table().size(), 17u);
}

TEST_F(VexaSavesTest, TheCloudListsDifferAsTheCopyNeeds) {
    const std::vector<std::string_view> types = {"PlayerSave",
                                                 "QuestSave",
                                                 "CurrenciesSave",
                                                 "GeneralSave",
                                                 "GameProgressSave",
                                                 "SettingsSave",
                                                 "TutorialSave",
                                                 "HuntSave",
                                                 "GeneratorSave",
                                                 "ConvertersSave",
                                                 "ResourceListSave",
                                                 "TimeStampSave",
                                                 "PopupShowIntervalSave",
                                                 "AchievementSave",
                                                 "SkinSave",
                                                 "CloudSystemSave"};
    // Order counts in this comparison. The list holds CloudSystemSave but no CinematicsSave; the
    // key map below has it the other way round, so both have 16 entries without naming the same
    // records.
    EXPECT_EQ(Save::SaveTypes(), types);

    const std::map<std::string_view, std::string_view>& keys = Save::SaveKeys();
    EXPECT_EQ(keys.size(), 16u);
    EXPECT_EQ(keys.at("PopupShowIntervalSave"), "POPUP_INSTANCE_SAVE");
    EXPECT_EQ(keys.at("CinematicsSave"), "CINEMATICS_SAVE");
    EXPECT_EQ(keys.at("SkinSave"), "Skins_SAVE");
    EXPECT_EQ(keys.count("CloudSystemSave"), 0u);

    // The upload sends each record under the key it is stored under.
    ASSERT_TRUE(engine::Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>()));
    // The store is asked for only once a preference store is open, since its records are kept
    // there.
    Save& store = Save::Instance();
    for (const auto& [type, key] : keys) {
        // The type is looked up by its name, so each name in the map must be registered as well as
        // have a record in the store. A null here ends the test before the key is read through it.
        const ISave* save = store.GetData(engine::TypeRegistry::Find(type));
        ASSERT_NE(save, nullptr) << type;
        EXPECT_EQ(save->Key(), key) << type;
    }
    // The preferences began empty and this test forces no save, yet the store counts as complete.
    EXPECT_TRUE(store.SavesExist());
}

// No session, no server, no restart: enough to ask the cloud copy what it would send.
class NoSession final : public ISessionHandler {
public:
    engine::Task<Response<>> Logout() override { co_return Response<>(); }
    engine::Task<Response<>> RefreshAccount() override { co_return Response<>(); }
    engine::Task<Response<>> RestoreSession() override { co_return Response<>(); }
    engine::Task<> AttemptRestoreSession() override { co_return; }
    // Reports itself as ready although the session and account are left at their defaults, so a
    // caller sees a finished start with nobody signed in.
    bool Initialized() const override { return true; }
    const ServerSessionPtr& Session() const override { return session_; }
    const std::optional<ServerAccount>& Account() const override { return account_; }
    engine::Event<>& OnSessionChange() override { return changed_; }
    engine::Event<>& OnInitialized() override { return initialized_; }

private:
    // The getters return references, so these have to be members; a local value would be gone by
    // the time the caller read it.
    ServerSessionPtr session_;
    std::optional<ServerAccount> account_;
    engine::Event<> changed_;
    engine::Event<> initialized_;
};

// Each call finishes with a default response and drops what it was given, so nothing sent here can
// be loaded again.
class NoStorage final : public ICloudStorageService {
public:
    engine::Task<Response<std::vector<StorageObjectAck>>> Save(std::vector<StorageEntry>) override {
        co_return Response<std::vector<StorageObjectAck>>();
    }
    engine::Task<Response<std::vector<StorageObject>>> Load(StorageFileInfo) override {
        co_return Response<std::vector<StorageObject>>();
    }
    engine::Task<Response<>> Delete(std::vector<StorageObjectId>&) override { co_return Response<>(); }
};

// A restart asked for during a test does nothing, and the test simply runs on.
class NoReboot final : public IGameRebootService {
public:
    void Reboot() override {}
    void RebootWithoutSaving() override {}
};

TEST_F(VexaSavesTest, TheCloudCopyGoesUpInTheTablesOrderThePopUpRecordAfterTheTimeStamps) {
    ASSERT_TRUE(engine::Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>()));
    NoSession session;
    NoStorage storage;
    NoReboot reboot;
    // The three fakes are declared before the service and so are destroyed after it, which keeps
    // them valid for as long as it exists.
    CloudSaveService cloud(storage, session, Save::Instance(), reboot, nullptr);
    std::vector<std::string> sent;
    for (const StorageEntry& entry : cloud.CreateSaveEntry())
        sent.push_back(entry.Key);
    // Fifteen keys, one fewer than either cloud list: CINEMATICS_SAVE has a key but is not in the
    // type list, and CloudSystemSave is in the type list but has no key. A record must be in both
    // to go up. The vector comparison also fixes the order.
    EXPECT_EQ(sent,
              (std::vector<std::string>{"PLAYER_SAVE", "QUEST_SAVE", "CURRENCIES_SAVE", "GENERAL_SAVE",
                                        "GAME_PROGRESS_SAVE", "SETTINGS_SAVE", "TUTORIAL_SAVE", "HUNT_SAVE",
                                        "GENERATOR_SAVE", "CONVERTERS_SAVE", "RESOURCE_LIST_SAVE", "TIME_STAMP_SAVE",
                                        "POPUP_INSTANCE_SAVE", "ACHIEVEMENTS_SAVE", "Skins_SAVE"}));
    StorageFileInfo asked = cloud.CreateDownloadEntries();
    EXPECT_EQ(asked.size(), sent.size());
    // The sizes alone would still match if one key replaced another, so the pop-up key is counted
    // by itself.
    EXPECT_EQ(std::count_if(asked.begin(), asked.end(),
                            [](const auto& entry) { return entry.first == "POPUP_INSTANCE_SAVE"; }),
              1);
}

// A player's store from before the pop-up record: nothing in it may read as new, and the store stays complete, so the
// cloud check never takes it for a fresh install.
TEST_F(VexaSavesTest, AStoreWrittenBeforeThePopUpRecordLoadsAsBeforeAndStaysComplete) {
    ASSERT_TRUE(engine::Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>()));
    {
        // The block ends this reference before the reset below, after which the store has to be
        // fetched again.
        Save& before = Save::Instance();
        before.GetData<PlayerSave>()->SetBreakPower(4);
        before.GetData<PlayerSave>()->SetGearPower(2);
        // Puts the records into the preferences, so that the deletion below has a stored pop-up
        // record to remove.
        ASSERT_TRUE(before.ForceSaveToDisk());
    }
    // As an older game left it: every record but the new one.
    engine::Preferences::DeleteKey("POPUP_INSTANCE_SAVE");
    ASSERT_TRUE(engine::Preferences::Flush());
    std::map<std::string, std::string> stored;
    // Takes the text of the other records before the reload. A key with no text is noted as
    // "<absent>", so it must still be absent after the second save.
    for (const std::string& key : Save::Instance().GetAllKeys())
        if (key != "POPUP_INSTANCE_SAVE") stored[key] = engine::Preferences::GetString(key, "<absent>");
    // Drops the loaded store, so the next Instance() has to read the preferences. Without this the
    // powers 4 and 2 could come from memory and prove nothing about loading.
    Save::ResetSave();

    Save& store = Save::Instance();
    EXPECT_EQ(store.GetData<PlayerSave>()->BreakPower(), 4);
    EXPECT_EQ(store.GetData<PlayerSave>()->GearPower(), 2);
    // A record with no stored text still gets an object, so callers need no special case for an
    // older save.
    EXPECT_NE(store.GetData<PopupShowIntervalSave>(), nullptr);
    EXPECT_TRUE(store.SavesExist());
    // The missing record is an ordinary state and must not be logged as a failed load.
    EXPECT_EQ(CountLogged(engine::LogType::Error), 0);

    ASSERT_TRUE(store.ForceSaveToDisk());
    // Saving again has to give back the same text for each older record; loading must not alter or
    // drop a field.
    for (const auto& [key, text] : stored)
        EXPECT_EQ(engine::Preferences::GetString(key, "<absent>"), text) << key;
    // An untouched pop-up record is written as an empty object, so from this save on its key is
    // present.
    EXPECT_EQ(engine::Preferences::GetString("POPUP_INSTANCE_SAVE", "<absent>"), "{}");
    // Clears the shared store, so the powers set here do not reach a later test.
    Save::ResetSave();
}

}  // namespace
}  // namespace vexa::test
