// Per-object state across game starts: a scene of saving objects is loaded, changed, saved, and loaded again in a
// new run on the same preference store.
#include "game/core/world/UniqueObjectsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/prefs/Preferences.h"
#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/world/ISavable.h"
#include "game/core/world/SavableUniqueObject.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

constexpr const char* kProgressKey = "GAME_PROGRESS_SAVE";

// A saving component as the spawners and breakables are: its dictionary lives in the SavableUniqueObject beside it.
// With `_alwaysSaves` (a spawner) it has something to store from the start; without (a breakable) only once written.
class TestSaver : public engine::Component, public ISavable {
public:
    void Awake() override {
        _unique = sceneObject().GetComponent<SavableUniqueObject>();
        UniqueObjectsManager::Instance().OnObjectAdded(*this);
    }
    std::string Uid() const override { return _unique->Uid(); }
    const Data* SaveData() const override {
        const Data& data = _unique->SaveData();
        return _alwaysSaves || !data.empty() ? &data : nullptr;
    }
    void RestoreData(const Data* data) override {
        ++restores;
        _unique->Restore(data);
    }
    bool DataRestored() const override { return _restored; }
    void SetDataRestored(bool restored) override { _restored = restored; }
    vexa::ObjectOwner ObjectOwner() const override { return GameUtils::GetObjectOwner(sceneObject()); }

    void Write(const std::string& key, nlohmann::json value) {
        _unique->WriteData(key, std::move(value));
        UniqueObjectsManager::Instance().OnObjectModified(*this);
    }
    const nlohmann::json* Read(const std::string& key) const { return _unique->ReadData(key); }

    static void Reflect(engine::TypeBuilder<TestSaver>& t) { t.Field("_alwaysSaves", &TestSaver::_alwaysSaves); }

    int restores = 0;

private:
    bool _alwaysSaves = false;
    bool _restored = false;
    SavableUniqueObject* _unique = nullptr;
};

const engine::TypeRegistrar<TestSaver> registrar("PersistenceTestSaver");

constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Spawner", "components": [
        {"type": "SavableUniqueObject", "fields": {"_uid": "spawner-1"}},
        {"type": "PersistenceTestSaver", "fields": {"_alwaysSaves": true}}]},
    {"id": 2, "name": "Crate", "components": [
        {"type": "SavableUniqueObject", "fields": {"_uid": "crate-1"}},
        {"type": "PersistenceTestSaver"}]}
]})";

// Two crates authored with one uid, and one without a uid.
constexpr const char* kBadUids = R"({"objects": [
    {"id": 1, "name": "TwinA", "components": [
        {"type": "SavableUniqueObject", "fields": {"_uid": "twin"}}, {"type": "PersistenceTestSaver"}]},
    {"id": 2, "name": "TwinB", "components": [
        {"type": "SavableUniqueObject", "fields": {"_uid": "twin"}}, {"type": "PersistenceTestSaver"}]},
    {"id": 3, "name": "Nameless", "components": [
        {"type": "SavableUniqueObject"}, {"type": "PersistenceTestSaver"}]}
]})";

class UniqueObjectsManagerTest : public ContentFixture {
protected:
    // The game manager's part of a game start: the store loads, the manager is bound, the scene wakes.
    std::vector<TestSaver*> StartRun(const std::string& scene = "__VexaBase", const char* text = kScene) {
        Save::ResetSave();
        UniqueObjectsManager::Instance().Init(Progress());
        auto op = LoadScene(scene, text, engine::LoadSceneMode::Single);
        EXPECT_FALSE(op->failed()) << op->error();
        std::vector<TestSaver*> savers;
        for (engine::SceneObject* root : op->scene()->GetRootObjects())
            savers.push_back(root->GetComponent<TestSaver>());
        return savers;
    }
    // A crash and restart: only what reached the disk is left.
    static void Crash() { engine::Preferences::DiscardPendingForTests(); }
    static GameProgressSave& Progress() { return *Save::Instance().GetData<GameProgressSave>(); }
    static const UniqueObjectsSave& Base() { return Progress().GetBaseSave().UniqueObjects(); }
    static const UniqueObjectsSave& Raid() { return Progress().GetRaidSave().UniqueObjects(); }
    static int Int(const TestSaver& saver, const std::string& key) {
        const nlohmann::json* value = saver.Read(key);
        return value != nullptr && value->is_number_integer() ? value->get<int>() : -1;
    }
    static bool Flag(const TestSaver& saver, const std::string& key) {
        const nlohmann::json* value = saver.Read(key);
        return value != nullptr && value->is_boolean() && value->get<bool>();
    }
};

TEST_F(UniqueObjectsManagerTest, AnObjectsStateIsSavedAndRestoredInANewRun) {
    std::vector<TestSaver*> run = StartRun();
    TestSaver& spawner = *run[0];
    TestSaver& crate = *run[1];
    // The spawner's dictionary is always there, so it has its entry at once; the crate gets one with its first hit.
    ASSERT_NE(Base().GetData("spawner-1"), nullptr);
    EXPECT_TRUE(Base().GetData("spawner-1")->empty());
    EXPECT_EQ(Base().GetData("crate-1"), nullptr);
    crate.Write("Damage", 55);
    spawner.Write("Killed", true);
    ASSERT_TRUE(Save::Instance().ForceSaveToDisk());
    EXPECT_NE(engine::Preferences::GetString(kProgressKey)
                  .find(R"("_objects":{"crate-1":{"Damage":55},"spawner-1":{"Killed":true}})"),
              std::string::npos);

    Crash();
    run = StartRun();
    EXPECT_EQ(run[0]->restores, 1);
    EXPECT_TRUE(Flag(*run[0], "Killed"));
    EXPECT_EQ(Int(*run[1], "Damage"), 55);
    EXPECT_FALSE(Flag(*run[1], "Destroyed"));
}

// The wallet is written to the preference store the moment the loot lands, and other modules flush that store
// directly (ads, sign-in, an orderly exit): the smashed crate must be on disk with its loot.
TEST_F(UniqueObjectsManagerTest, AChangeIsInTheVeryNextFlushWithoutASaveOfAllRecords) {
    TestSaver& crate = *StartRun()[1];
    crate.Write("Damage", 95);
    crate.Write("Destroyed", true);
    ASSERT_TRUE(engine::Preferences::Flush());
    Crash();
    TestSaver& again = *StartRun()[1];
    EXPECT_TRUE(Flag(again, "Destroyed"));
    EXPECT_EQ(Int(again, "Damage"), 95);
}

TEST_F(UniqueObjectsManagerTest, AnObjectThatReportsItselfAgainIsRestoredOnlyOnce) {
    StartRun()[0]->Write("Killed", true);
    ASSERT_TRUE(Save::Instance().ForceSaveToDisk());
    TestSaver& spawner = *StartRun()[0];
    ASSERT_TRUE(Flag(spawner, "Killed"));
    // A change of its own, not yet reported, survives a second report; so does one after a new Init.
    spawner.RestoreData(nullptr);
    UniqueObjectsManager::Instance().OnObjectAdded(spawner);
    UniqueObjectsManager::Instance().Init(Progress());
    UniqueObjectsManager::Instance().OnObjectAdded(spawner);
    EXPECT_EQ(spawner.restores, 2);  // the one at wake and the test's own
    EXPECT_FALSE(Flag(spawner, "Killed"));
}

TEST_F(UniqueObjectsManagerTest, TheSceneDecidesWhichRecordKeepsAnObject) {
    struct Case {
        const char* scene;
        bool inBase, inRaid;
    } cases[] = {{"__VexaBase", true, false}, {"__Raid_02", false, true}, {"__IntroCinematic", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        engine::Preferences::DeleteAll();
        TestSaver& crate = *StartRun(c.scene)[1];
        crate.Write("Damage", 5);
        EXPECT_EQ(Base().GetData("crate-1") != nullptr, c.inBase);
        EXPECT_EQ(Raid().GetData("crate-1") != nullptr, c.inRaid);
        // Outside the base and raids nothing is restored, and a change lasts only while the object exists.
        EXPECT_EQ(crate.DataRestored(), c.inBase || c.inRaid);
        EXPECT_EQ(Int(crate, "Damage"), 5);
    }
}

// One smashed crate must not hide every other crate that shares its uid (or has none) at the next start.
TEST_F(UniqueObjectsManagerTest, ObjectsWithoutAUidOfTheirOwnAreNotKept) {
    std::vector<TestSaver*> run = StartRun("__VexaBase", kBadUids);
    run[0]->Write("Destroyed", true);
    run[1]->Write("Damage", 10);
    run[2]->Write("Damage", 1);
    ASSERT_NE(Base().GetData("twin"), nullptr);
    EXPECT_EQ(*Base().GetData("twin"), (ISavable::Data{{"Destroyed", true}}));
    EXPECT_EQ(Base().GetData(""), nullptr);
    int named = 0;
    for (const std::string& message : Logged())
        named += message.find("uid") != std::string::npos ? 1 : 0;
    EXPECT_EQ(named, 2);
    ASSERT_TRUE(Save::Instance().ForceSaveToDisk());

    Crash();
    run = StartRun("__VexaBase", kBadUids);
    EXPECT_TRUE(Flag(*run[0], "Destroyed"));
    EXPECT_EQ(run[1]->restores, 0);
    EXPECT_EQ(run[1]->Read("Destroyed"), nullptr);
    EXPECT_EQ(run[2]->restores, 0);

    // Once the holder is gone (its scene unloaded), the uid is free for the object that reports it next.
    engine::Object::Destroy(&run[0]->sceneObject());
    Tick();
    UniqueObjectsManager::Instance().OnObjectAdded(*run[1]);
    EXPECT_TRUE(Flag(*run[1], "Destroyed"));
}

TEST_F(UniqueObjectsManagerTest, AnOlderRecordReadsBackAndEntriesOfObjectsNoLongerInTheSceneStay) {
    // As an older build wrote it: only the base list, and an object that the scene no longer holds.
    engine::Preferences::SetString(
        kProgressKey,
        R"({"_levels":[{"_uniqueObjectsSave":{"_objects":{"crate-1":{"Damage":95,"Destroyed":true},"gone":{"Killed":true}}}}]})");
    ASSERT_TRUE(engine::Preferences::Flush());
    std::vector<TestSaver*> run = StartRun();
    EXPECT_EQ(Int(*run[1], "Damage"), 95);
    EXPECT_TRUE(Flag(*run[1], "Destroyed"));
    run[0]->Write("Killed", true);
    ASSERT_TRUE(Save::Instance().ForceSaveToDisk());

    Crash();
    StartRun();
    ASSERT_NE(Base().GetData("gone"), nullptr);
    EXPECT_EQ(*Base().GetData("gone"), (ISavable::Data{{"Killed", true}}));
}

// A cloud download reloads the store while the scene's objects live on: their changes go to the record held now.
TEST_F(UniqueObjectsManagerTest, ChangesFollowTheStoresRecordAcrossAReload) {
    TestSaver& crate = *StartRun()[1];
    engine::Preferences::SetString(kProgressKey,
                                   R"({"_levels":[{"_uniqueObjectsSave":{"_objects":{"other":{"Damage":1}}}}]})");
    Save::Instance().Reset();
    crate.Write("Damage", 20);
    ASSERT_NE(Base().GetData("crate-1"), nullptr);
    EXPECT_EQ(Base().GetData("crate-1")->at("Damage"), 20);
    EXPECT_NE(Base().GetData("other"), nullptr);
}

}  // namespace
}  // namespace vexa::test
