// The reboots of the cloud save: the start-up scene again, with the achievement counters read afresh; a reboot that
// keeps the local progress saves it first, the one after a download writes nothing over what it received.
#include "game/flow/game/GameRebootService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/save/Save.h"
#include "game/core/publishing/NoPublisher.h"
#include "game/core/save/AchievementSave.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/services/The.h"
#include "game/progression/achievements/AchievementManager.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

class NoContent : public engine::ISceneSource {
    class Empty : public engine::IPreparedScene {
        bool Build(engine::Scene&, std::string&) override { return true; }
    };

public:
    std::unique_ptr<engine::IPreparedScene> Prepare(const std::string&, std::string&) override {
        return std::make_unique<Empty>();
    }
};

class GameRebootServiceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Save::ResetSave();
        auto prefs = std::make_unique<engine::MemoryPreferenceStore>();
        disk = prefs.get();
        ASSERT_TRUE(engine::Preferences::Open(std::move(prefs)));
        engine::SceneManager::SetBuildList({"__StartupScene", "__IntroCinematic", "__GameManager"});
        engine::SceneManager::SetSource(std::make_shared<NoContent>());
        The::SetPublisher(std::make_shared<NoPublisher>());
    }
    void TearDown() override {
        engine::SceneManager::SetSource(nullptr);
        Save::ResetSave();
        EngineFixture::TearDown();
    }
    static void Count(int kills) {
        Save::Instance().GetData<AchievementSave>()->AddAchievement(AchievementType::Ghouls, kills);
    }
    // Breaking the road crate: its wood goes to the wallet, which is written at once, while the crate's state is
    // only marked for the next save.
    static void BreakTheCrateAndTakeItsWood() {
        Save& store = Save::Instance();
        const UniqueObjectsSave::ObjectData broken = {{"Destroyed", true}};
        store.GetData<GameProgressSave>()->GetBaseSave().UniqueObjects().Capture(kCrate, &broken);
        store.GetData<CurrenciesSave>()->ModifyCurrencyCount(CurrencyType::Wood, 5);
        store.SaveData<CurrenciesSave>();
    }
    static bool CrateBroken() {
        return Save::Instance().GetData<GameProgressSave>()->GetBaseSave().UniqueObjects().GetData(kCrate) != nullptr;
    }
    static int Wood() { return Save::Instance().GetData<CurrenciesSave>()->Get(CurrencyType::Wood); }
    // What the start-up scene does first: every record read again from the store.
    static void StartUpReset() { Save::Instance().Reset(); }

    static constexpr const char* kCrate = "base-road-crate";
    engine::MemoryPreferenceStore* disk = nullptr;
};

// Signing in, signing out and a rejected session restart the game on the local progress: a crate broken just before
// must stay broken, or its loot could be taken twice.
TEST_F(GameRebootServiceTest, ARebootThatKeepsTheLocalProgressSavesItToDiskFirst) {
    auto* loader = engine::SceneObject::Create("SceneLoader")->AddComponent<SceneLoader>();
    GameRebootService reboot(loader);
    BreakTheCrateAndTakeItsWood();
    reboot.Reboot();
    ASSERT_EQ(disk->entries().count("GAME_PROGRESS_SAVE"), 1u);
    EXPECT_NE(std::get<std::string>(disk->entries().at("GAME_PROGRESS_SAVE")).find(kCrate), std::string::npos);
    StartUpReset();
    EXPECT_TRUE(CrateBroken());
    EXPECT_EQ(Wood(), 5);
    Frames(4);
    ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "__StartupScene");
}

// After a download the store holds the cloud copy; the records in memory are the local ones it replaced.
TEST_F(GameRebootServiceTest, TheRebootAfterADownloadWritesNothingOverWhatWasReceived) {
    GameRebootService reboot(nullptr);
    BreakTheCrateAndTakeItsWood();
    const std::string cloudProgress = R"({"_worldIndex":0})";
    engine::Preferences::SetString("GAME_PROGRESS_SAVE", cloudProgress);
    const int applies = disk->applyCount();
    reboot.RebootWithoutSaving();
    EXPECT_EQ(disk->applyCount(), applies);
    EXPECT_EQ(engine::Preferences::GetString("GAME_PROGRESS_SAVE"), cloudProgress);
    StartUpReset();
    EXPECT_FALSE(CrateBroken());
}

TEST_F(GameRebootServiceTest, TheRebootLoadsTheStartupSceneAndTheCountersFollowTheDownloadedRecords) {
    Count(3);
    ASSERT_EQ(AchievementManager::Instance().GetAchievementStatus(AchievementType::Ghouls), 3);
    auto* loader = engine::SceneObject::Create("SceneLoader")->AddComponent<SceneLoader>();
    GameRebootService reboot(loader);
    // The download replaced every record: the store reads them again.
    Save::ResetSave();
    Count(11);
    reboot.RebootWithoutSaving();
    EXPECT_EQ(AchievementManager::Instance().GetAchievementStatus(AchievementType::Ghouls), 11);
    Frames(4);
    ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "__StartupScene");
}

TEST_F(GameRebootServiceTest, WithoutASceneLoaderOnlyTheCountersAreDropped) {
    Count(2);
    ASSERT_EQ(AchievementManager::Instance().GetAchievementStatus(AchievementType::Ghouls), 2);
    const engine::Scene* before = engine::SceneManager::GetActiveScene();
    GameRebootService reboot(nullptr);
    Save::ResetSave();
    reboot.Reboot();
    EXPECT_EQ(AchievementManager::Instance().GetAchievementStatus(AchievementType::Ghouls), 0);
    Frames(4);
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), before);
}

}  // namespace
}  // namespace vexa::test
