/*
 * Checks how the level treats the rest of its game scene: info volumes that depend on claimed
 * quests, and a raid swap that has to wait for a cut-scene. The fixture loads the scene with these
 * objects, and each test claims its quests before it runs the load. The swap test then claims
 * another raid during a cut-scene and advances time in fixed steps, watching the raid scene before
 * and after the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "framework/core/SceneLoader.h"
#include "game/actors/cinematics/CinematicPlayer.h"
#include "game/actors/world/InfoPopoverTrigger.h"
#include "game/core/level/QuestEvents.h"
#include "game/flow/level/VexaLevel.h"
#include "tests/game/flow/level/LevelFixture.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {
namespace {

// The game scene with the level, a cut-scene of 2.5 s, and two info volumes: one after the quest "tutorial", one
// after a quest nobody has claimed.
constexpr const char* kWorldObjects = R"(,
    {"id": 10, "name": "Registry", "components": [{"type": "WorldObjectRegistry"}]},
    {"id": 11, "name": "Cinematics", "components": [{"type": "CinematicPlayer", "fields": {"_cinematicsMap": {
        "BridgeDestruction": {"director": {"object": 12, "component": "TimelineDirector"}}}}}]},
    {"id": 12, "name": "Bridge", "active": false, "components": [{"type": "TimelineDirector", "fields": {
        "duration": 2.5, "timeUpdateMode": "UnscaledGameTime"}}]},
    {"id": 13, "name": "Tutorial Info", "components": [{"type": "InfoPopoverTrigger", "fields": {
        "_showAfterQuestId": "tutorial"}}]},
    {"id": 14, "name": "Later Info", "components": [{"type": "InfoPopoverTrigger", "fields": {
        "_showAfterQuestId": "later"}}]})";

class VexaLevelWorldTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        LoadGameScene(kLevelFields, kWorldObjects);
    }
    static bool Active(const std::string& name) {
        // Inactive objects are included in the search, since a volume switched off is one of the
        // two results looked for.
        for (InfoPopoverTrigger* trigger : engine::FindObjectsOfType<InfoPopoverTrigger>(true))
            if (trigger->sceneObject().name() == name) return trigger->sceneObject().activeSelf();
        // False is also a valid answer, so without this failure a wrong name would pass as an
        // inactive volume.
        ADD_FAILURE() << "no object " << name;
        return false;
    }
};

TEST_F(VexaLevelWorldTest, TheLoadSetsTheInfoVolumesByTheClaimedQuests) {
    Claim("tutorial");
    ASSERT_TRUE(RunLoad());
    EXPECT_TRUE(Active("Tutorial Info"));
    EXPECT_FALSE(Active("Later Info"));
}

TEST_F(VexaLevelWorldTest, TheRaidSwapWaitsForThePlayingCutScene) {
    auto* loader = engine::SceneObject::Create("SceneLoader")->AddComponent<SceneLoader>();
    Claim("raid-a");
    ASSERT_TRUE(RunLoad());
    CinematicPlayer::Play(CinematicType::BridgeDestruction);
    Claim("raid-b");
    // The second raid is earned now, while the cut-scene plays; the checks below show the swap
    // held back.
    QuestEvents::QuestClaimed.Raise(nullptr);
    Frames(30, 0.05);  // 1.5 s into the cut-scene
    EXPECT_TRUE(CinematicPlayer::IsPlaying());
    EXPECT_EQ(loader->showLoadingOverlayRequests(), 0);
    EXPECT_EQ(level->RaidScene()->sceneObject().scene()->name(), "__Raid_01");
    Frames(19, 0.05);  // 2.45 s: a cut-scene runs its fraction of a second too
    EXPECT_TRUE(CinematicPlayer::IsPlaying());
    EXPECT_EQ(level->RaidScene()->sceneObject().scene()->name(), "__Raid_01");
    // 51 steps of 0.05 s make 2.55 s, just past the end.
    Frames(2, 0.05);  // it ends at 2.5 s
    EXPECT_FALSE(CinematicPlayer::IsPlaying());
    EXPECT_TRUE(PollUntil(
        "the second raid has loaded", [this] { return !level->IsLoading(); }, Poll::Frames(60)));
    ASSERT_NE(level->RaidScene(), nullptr);
    EXPECT_EQ(level->RaidScene()->sceneObject().scene()->name(), "__Raid_02");
}

}  // namespace
}  // namespace vexa::test
