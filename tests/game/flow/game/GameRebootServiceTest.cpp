// The reboot after a cloud download: the start-up scene again, with the achievement counters read afresh.
#include "game/flow/game/GameRebootService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/save/Save.h"
#include "game/core/publishing/NoPublisher.h"
#include "game/core/save/AchievementSave.h"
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
        ASSERT_TRUE(engine::Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>()));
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
};

TEST_F(GameRebootServiceTest, TheRebootLoadsTheStartupSceneAndTheCountersFollowTheDownloadedRecords) {
    Count(3);
    ASSERT_EQ(AchievementManager::Instance().GetAchievementStatus(AchievementType::Ghouls), 3);
    auto* loader = engine::SceneObject::Create("SceneLoader")->AddComponent<SceneLoader>();
    GameRebootService reboot(loader);
    // The download replaced every record: the store reads them again.
    Save::ResetSave();
    Count(11);
    reboot.Reboot();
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
