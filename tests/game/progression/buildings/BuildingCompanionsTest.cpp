// What hangs on buildings: the minion station's animation over its upgrades' timers and the authored level-up
// reaction.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/reflect/Reflect.h"
#include "game/core/save/GameProgressSave.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingActionAnimator.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/progression/buildings/UpgradeMinionAction.h"
#include "tests/game/progression/buildings/BuildingFixture.h"

namespace vexa::test {
namespace {

// Counts the calls the level-up reaction makes.
class LevelUpCounter : public engine::Component {
public:
    void Count() { ++count; }
    // The scene's _levelUpEvent entry names its method as the string "Count", so this registered
    // name and the one in kStation have to change together.
    static void Reflect(engine::TypeBuilder<LevelUpCounter>& t) { t.Method("Count", &LevelUpCounter::Count); }
    int count = 0;
};
// Runs during static initialisation, before any test body. The string is the component type that
// object 4 of kStation and its _levelUpEvent entry use.
const engine::TypeRegistrar<LevelUpCounter> counterRegistrar("BuildingCompanionsTest.Counter");

// A built minion station with two minion upgrades of 100 s and 200 s, and its animator.
constexpr const char* kStation = R"({"objects": [
    {"id": 1, "name": "Station", "components": [
        {"type": "Building", "fields": {"_type": "MinionStationBase", "_actions": [
            {"object": 2, "component": "UpgradeMinionAction"}, {"object": 3, "component": "UpgradeMinionAction"}]}},
        {"type": "Animator", "fields": {"parameters": [{"name": "isActive", "type": "Bool"},
            {"name": "SkipToProgress", "type": "Trigger"}]}},
        {"type": "UpgradeMinionAnimation", "fields": {"_minionBuildingAnimator": {"object": 1, "component": "Animator"},
            "_minionUpgradeActions": [{"object": 2, "component": "UpgradeMinionAction"},
                                      {"object": 3, "component": "UpgradeMinionAction"}]}},
        {"type": "BuildingLevelUpEvent", "fields": {"_building": {"object": 1, "component": "Building"},
            "_levelUpEvent": [{"object": 4, "component": "BuildingCompanionsTest.Counter", "method": "Count"}]}}]},
    {"id": 2, "name": "Melee", "components": [{"type": "UpgradeMinionAction", "fields": {"_uid": "melee",
        "_agentType": "VexaMelee", "actionRequirementData": {"asset": "assets/short.json"}}}]},
    {"id": 3, "name": "Ranged", "components": [{"type": "UpgradeMinionAction", "fields": {"_uid": "ranged",
        "_agentType": "VexaRanged", "actionRequirementData": {"asset": "assets/long.json"}}}]},
    {"id": 4, "name": "Reaction", "components": [{"type": "BuildingCompanionsTest.Counter"}]}
]})";

// Each test calls StartRun itself, so it can still change the save between SetUp and the load.
class BuildingCompanionsTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        // The loot list is empty, so the tests can call StartAction without paying any resource
        // first.
        Write("assets/short.json", R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [
            {"loot": [], "duration": 100}]}})");
        Write("assets/long.json", R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [
            {"loot": [], "duration": 200}]}})");
        // This one level is what makes the station count as built in the scenes that the tests
        // load afterwards.
        Progress().GetBaseSave().GetBuildingSave(BuildingType::MinionStationBase).IncrementLevel();
    }
    // Dereferences the lookup without a null check, so call it only after StartRun has loaded a
    // scene with a minion station.
    static Building& Station() { return *BuildingManager::GetBuilding(BuildingType::MinionStationBase); }
    // The index follows the order of _actions in the scene: in kStation 0 is melee (100 s) and 1
    // is ranged (200 s), while kCrane has only 0.
    static BuildingAction& Upgrade(int i) { return *Station().GetAllActions()[static_cast<size_t>(i)].Get(); }
    // Reads the animator on the station object itself. The crane has its own animator and spells
    // its parameter "IsActive", so its test needs a separate check.
    static bool Active() { return Station().GetComponent<engine::Animator>()->GetBool("isActive"); }
};

TEST_F(BuildingCompanionsTest, TheStationWorksWhileEitherUpgradeRunsAndStopsWhenBothRanOut) {
    StartRun(kStation);
    Tick();
    EXPECT_FALSE(Active());
    Upgrade(0).StartAction();
    // No Tick lies between the start and this check: the animator has to follow within the
    // StartAction call.
    EXPECT_TRUE(Active());
    Upgrade(1).StartAction();
    // Both upgrades started at the same clock time, so 100 s later melee has run out and ranged
    // still has about 100 s to go, which keeps the station active.
    services->now += 100;
    Seconds(1);
    EXPECT_EQ(Upgrade(0).CurrentState(), BuildingAction::State::Claim);
    EXPECT_TRUE(Active());
    services->now += 100;
    Seconds(1);
    // Both wait for their claim: the work is over.
    EXPECT_EQ(Upgrade(1).CurrentState(), BuildingAction::State::Claim);
    EXPECT_FALSE(Active());
}

TEST_F(BuildingCompanionsTest, AStationLoadedWithARunningTimerIsAtWorkFromItsFirstFrame) {
    // Written before StartRun so that the load finds it. The key "ranged" matches the _uid of
    // object 3, and a start 50 s ago leaves 150 of its 200 s.
    Progress()
        .GetBaseSave()
        .GetBuildingSave(BuildingType::MinionStationBase)
        .GetActionSave("ranged")
        .SetTimestamp(services->now - 50);
    StartRun(kStation);
    Tick();
    EXPECT_TRUE(Active());
}

TEST_F(BuildingCompanionsTest, TheAuthoredReactionRunsOnEveryLevelUp) {
    auto roots = StartRun(kStation);
    Station().LevelUp();
    Station().LevelUp();
    // No object in kStation has a parent, so index 3 is the fourth one listed, Reaction with id 4.
    EXPECT_EQ(roots[3]->GetComponent<LevelUpCounter>()->count, 2);
}

}  // namespace
}  // namespace vexa::test

namespace vexa::test {
namespace {

TEST_F(BuildingCompanionsTest, TheAltarEyeDriftsBackToTheMiddleWithoutAPlayer) {
    auto roots = StartRun(R"({"objects": [
        {"id": 1, "name": "Altar", "components": [{"type": "AltarBuildingEyeMover", "fields": {
            "_altarEye": {"object": 2}, "_moveThreshold": 1.5}}]},
        {"id": 2, "name": "Eye", "parent": 1, "transform": {"position": [3, 1, 2]}}]})");
    engine::Transform& eye = roots[0]->transform().GetChild(0)->sceneObject().transform();
    // Read before the first frame, so it holds the authored x of 3; the frame below should bring
    // it to 3 x 0.8 = 2.4.
    float last = eye.localPosition().x;
    // Each frame covers the fraction frame time x speed (0.1 s x 2) of what is left.
    Tick(0.1);
    EXPECT_NEAR(eye.localPosition().x, last * 0.8f, 1e-4f);
    last = eye.localPosition().x;
    // With the frame above this makes 31 steps: 3 x 0.8^31 is about 0.003, inside the 0.01
    // tolerance below. Each step must still shrink x strictly.
    for (int i = 0; i < 30; ++i) {
        Tick(0.1);
        EXPECT_LT(eye.localPosition().x, last);
        last = eye.localPosition().x;
    }
    EXPECT_NEAR(last, 0.0f, 0.01f);
    // Only x drifts to the middle; y and z keep their authored values of 1 and 2.
    EXPECT_FLOAT_EQ(eye.localPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(eye.localPosition().z, 2.0f);
}

}  // namespace
}  // namespace vexa::test

namespace vexa::test {
namespace {

// A built minion station whose crane (4) works while its one upgrade's timer runs.
constexpr const char* kCrane = R"({"objects": [
    {"id": 1, "name": "Station", "components": [{"type": "Building", "fields": {"_type": "MinionStationBase",
        "_actions": [{"object": 2, "component": "UpgradeMinionAction"}]}}]},
    {"id": 2, "name": "Melee", "components": [{"type": "UpgradeMinionAction", "fields": {"_uid": "melee",
        "_agentType": "VexaMelee", "actionRequirementData": {"asset": "assets/short.json"}}}]},
    {"id": 4, "name": "Crane", "components": [
        {"type": "Animator", "fields": {"parameters": [{"name": "IsActive", "type": "Bool"},
            {"name": "SkipToProgress", "type": "Trigger"}]}},
        {"type": "BuildingActionAnimator", "fields": {"_action": {"object": 2, "component": "UpgradeMinionAction"},
            "_animator": {"object": 4, "component": "Animator"}}}]}
]})";

TEST_F(BuildingCompanionsTest, TheCraneWorksExactlyWhileItsActionsTimerRunsAlsoAfterARestart) {
    auto roots = StartRun(kCrane);
    Tick();
    // Captures roots by reference, so after each reassignment from Restart it reads the crane of
    // the new run. The index is 2 although the crane's id is 4, because the scene lists three
    // objects.
    const auto working = [&roots] { return roots[2]->GetComponent<engine::Animator>()->GetBool("IsActive"); };
    EXPECT_FALSE(working());
    Upgrade(0).StartAction();
    EXPECT_TRUE(working());
    // Found running at the next start: at work from its first frame.
    roots = Restart();
    Tick();
    EXPECT_TRUE(working());
    // Uses up the whole 100 s duration, counted from the start made before the restart.
    services->now += 100;
    Seconds(1);
    EXPECT_EQ(Upgrade(0).CurrentState(), BuildingAction::State::Claim);
    EXPECT_FALSE(working());

    // Switched off, it no longer follows its action.
    Upgrade(0).Complete();
    roots = Restart();
    Tick();
    // Disabled before the action starts, so the start itself must no longer reach the animator.
    roots[2]->GetComponent<BuildingActionAnimator>()->SetEnabled(false);
    Upgrade(0).StartAction();
    // Proves that the timer really runs; otherwise the last check would also pass if the action
    // had never started.
    ASSERT_EQ(Upgrade(0).CurrentState(), BuildingAction::State::Progress);
    EXPECT_FALSE(working());
}

}  // namespace
}  // namespace vexa::test
