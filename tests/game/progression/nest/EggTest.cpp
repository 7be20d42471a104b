// Eggs at the nest: a paid minion is called, planted and hatched into its own type, one egg at a time in the order
// paid; the stored egg keeps its clock across a game that ends (an offline gap, a clock set back); and a kill at any
// moment neither loses a paid hatch nor hatches it twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/WorldText.h"
#include "framework/save/Save.h"
#include "game/actors/agents/Minion.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/config/GameResources.h"
#include "game/core/level/MinionEvents.h"
#include "game/core/save/GameProgressSave.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingConstructionAction.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/progression/nest/Egg.h"
#include "game/progression/nest/EggSpawner.h"
#include "game/progression/nest/Nest.h"
#include "game/progression/nest/NewFennikUpgrade.h"
#include "tests/game/progression/buildings/BuildingFixture.h"

namespace vexa::test {
namespace {

using State = BuildingAction::State;

std::string MinionTemplate(const std::string& type) {
    return R"({"objects": [{"id": 1, "name": ")" + type + R"(", "components": [
        {"type": "BehaviorTree", "enabled": false, "fields": {"tree": "trees/MinionIdle.json"}},
        {"type": "AnimationPlayer"},
        {"type": "AgentAnimator", "fields": {"_animationPlayer": {"object": 1, "component": "AnimationPlayer"}}},
        {"type": "CapsuleCollider"},
        {"type": "Minion", "fields": {"_agentType": ")" +
           type + R"(", "_stats": {"asset": "assets/MinionStats.json"},
            "_behaviorTree": {"object": 1, "component": "BehaviorTree"},
            "_agentAnimator": {"object": 1, "component": "AgentAnimator"},
            "_collider": {"object": 1, "component": "CapsuleCollider"}}}]}]})";
}

constexpr const char* kEggTemplate = R"({"objects": [
    {"id": 1, "name": "Egg", "components": [{"type": "SphereCollider"}, {"type": "Egg", "fields": {
        "_timeLeftText": {"object": 2, "component": "WorldText"}, "_goodState": {"object": 3},
        "_brokenState": {"object": 4}, "_hatchAnim": {"object": 5}, "_hatchAnimDuration": 1.5,
        "_collider": {"object": 1, "component": "SphereCollider"}}}]},
    {"id": 2, "name": "Label", "parent": 1, "components": [{"type": "WorldText"}]},
    {"id": 3, "name": "Good", "parent": 1},
    {"id": 4, "name": "Broken", "parent": 1, "active": false},
    {"id": 5, "name": "Hatching", "parent": 1, "active": false}]})";

// Index 0 pays for two minions; the nest is built by its construction action, which grants its free first level.
constexpr const char* kNestConfig = R"({"type": "NestUpgradesConfig", "fields": {"_nestLevelInfos": [
    {"_upgrades": [{"$type": "NewFennikUpgrade", "_fennikType": "VexaMelee"},
                   {"$type": "NewFennikUpgrade", "_fennikType": "VexaRanged"}], "_squadPowerIncrease": 10}]}})";

constexpr const char* kNestScene = R"({"objects": [
    {"id": 1, "name": "Nest", "transform": {"position": [10, 0, 0]}, "components": [{"type": "Building", "fields": {
        "_type": "Nest", "_actions": [{"object": 2, "component": "BuildingConstructionAction"},
        {"object": 6, "component": "UpgradeNestAction"}]}},
        {"type": "Nest", "fields": {"_spawner": {"object": 3, "component": "EggSpawner"}}}]},
    {"id": 2, "name": "Build", "parent": 1, "components": [{"type": "BuildingConstructionAction", "fields": {
        "_uid": "build", "_buildingName": "Nest", "_playVfxOnComplete": false,
        "actionRequirementData": {"asset": "assets/one.json"}}}]},
    {"id": 3, "name": "Spawner", "parent": 1, "components": [{"type": "EggSpawner", "fields": {
        "_eggSpawnTransform": {"object": 4}}}]},
    {"id": 4, "name": "EggSpot", "parent": 3, "transform": {"position": [0, 0, 2]}},
    {"id": 5, "name": "Registry", "components": [{"type": "WorldObjectRegistry"}]},
    {"id": 6, "name": "Upgrade", "parent": 1, "components": [{"type": "UpgradeNestAction", "fields": {
        "_uid": "upgrade", "actionRequirementData": {"asset": "assets/one.json"}}}]}]})";

class EggTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        Write("assets/MinionStats.json",
              R"({"type": "AgentStats", "fields": {"_statsMap": {"Health": 40, "Speed": 3}}})");
        Write("trees/MinionIdle.json", R"({"variables": [
            {"name": "c_Agent", "type": "Object"}, {"name": "c_EnemyLayer", "type": "Int"},
            {"name": "c_FollowDistance", "type": "Float"}],
            "root": {"kind": "Repeater", "forever": true, "child": {"kind": "Sequence", "children": []}}})");
        for (const char* type : {"VexaMelee", "VexaRanged", "Heavy"}) {
            Write(std::string("templates/") + type + ".json", MinionTemplate(type));
            Write(std::string("templates/") + type + "Egg.json", kEggTemplate);
        }
        Write("assets/units.json", R"({"type": "UnitsDatabase", "fields": {
            "_agents": {"VexaMelee": {"template": "templates/VexaMelee.json"},
                        "VexaRanged": {"template": "templates/VexaRanged.json"},
                        "Heavy": {"template": "templates/Heavy.json"}},
            "_eggs": {"VexaMelee": {"template": "templates/VexaMeleeEgg.json"},
                      "VexaRanged": {"template": "templates/VexaRangedEgg.json"}}}})");
        Write("assets/one.json", R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [
            {"loot": [{"type": "Stone", "amount": 1}], "duration": 10}]}})");
        Write("assets/nest.json", kNestConfig);
        Write("assets/global.json",
              R"({"type": "GlobalConfigs", "fields": {"_nestUpgrades": {"asset": "assets/nest.json"}}})");
        Write("assets/resources.json", R"({"type": "GameResources", "fields": {
            "_globalConfigs": {"asset": "assets/global.json"}, "_unitsDatabase": {"asset": "assets/units.json"}}})");
        auto resources = engine::Assets::Load<GameResources>("assets/resources.json");
        ASSERT_TRUE(resources) << resources.error().message;
        services->resources = *resources;
        Nest::EggCalled.Add(this, [this] { news.push_back("called"); });
        Nest::EggPlanted.Add(this, [this](AgentType type) { news.push_back("planted " + Name(type)); });
        Nest::EggHatched.Add(this, [this](AgentType type) { news.push_back("hatched " + Name(type)); });
    }
    void TearDown() override {
        Nest::EggCalled.Remove(this);
        Nest::EggPlanted.Remove(this);
        Nest::EggHatched.Remove(this);
        BuildingFixture::TearDown();
    }

    static std::string Name(AgentType type) { return std::to_string(static_cast<int>(type)); }
    static VexaBaseSave& Base() { return Progress().GetBaseSave(); }
    static Nest& TheNest() { return *engine::FindObjectsOfType<Nest>().front(); }
    static EggSpawner& Spawner() { return *TheNest().Spawner(); }
    static std::vector<Minion*> MinionsOf(AgentType type) {
        std::vector<Minion*> out;
        for (Minion* minion : engine::FindObjectsOfType<Minion>())
            if (minion->AgentType() == type) out.push_back(minion);
        return out;
    }
    static std::string Label(const Egg& egg) {
        auto* text = egg.sceneObject().GetComponentInChildren<engine::WorldText>(true);
        return text != nullptr ? text->text() : "";
    }
    static std::vector<AgentType> StoredEggs() {
        std::vector<AgentType> types;
        for (const EggSave& egg : Base().Eggs())
            types.push_back(egg.Type());
        return types;
    }
    static BuildingConstructionAction& Construction() {
        return *BuildingManager::GetBuilding(BuildingType::Nest)->TryGetBuildingAction<BuildingConstructionAction>();
    }
    // Pays for the nest's construction and starts it; the payment reaches the disk.
    void PayForTheNest() {
        SetWallet(CurrencyType::Stone, 5);
        Construction().PayResource(0, 1);
        Construction().StartAction();
        ASSERT_TRUE(engine::Preferences::Flush());
        services->now += 10;
        Seconds(1);
        ASSERT_EQ(Construction().CurrentState(), State::Claim);
    }
    // Builds the nest through its action: the claim levels it up and pays for its first minions.
    void BuildNest() {
        PayForTheNest();
        Construction().Complete();
    }
    // A new player's first game: nothing stored.
    void FreshGame() {
        engine::Preferences::ResetForTests();
        StartRun(kNestScene);
        CrashAndRestart();
    }
    // Steps of an eighth of a second, which add up exactly.
    void Eighths(int n) { Frames(n, 0.125); }
    // What the squad does at every game start: each unlocked type is placed at the nest unless its egg brings it.
    static void PlaceUnlockedMinions() {
        for (AgentType type : Base().UnlockedMinions())
            TheNest().Spawn(type, true);
    }

    std::vector<std::string> news;
};

TEST_F(EggTest, APaidMinionIsCalledPlantedCountedDownAndHatchedIntoItsOwnType) {
    for (AgentType type : {AgentType::VexaMelee, AgentType::VexaRanged}) {
        SCOPED_TRACE(Name(type));
        StartRun(kNestScene);
        news.clear();
        NewFennikUpgrade(type).Claim();
        EXPECT_EQ(news, std::vector<std::string>{"called"});
        EXPECT_TRUE(Spawner().IsCalling());
        Eighths(23);
        EXPECT_EQ(Spawner().CurrentEgg(), nullptr);
        EXPECT_FLOAT_EQ(Spawner().GetProgress(), 23.0f / 24.0f);
        Eighths(1);
        Egg* egg = Spawner().CurrentEgg();
        ASSERT_NE(egg, nullptr);
        EXPECT_FALSE(Spawner().IsCalling());
        EXPECT_EQ(egg->AgentType(), type);
        EXPECT_EQ(news, (std::vector<std::string>{"called", "planted " + Name(type)}));
        const engine::Vector3 at = egg->transform().position();
        EXPECT_NEAR(at.x, 10.0f, 1e-4f);
        EXPECT_NEAR(at.z, 2.0f, 1e-4f);

        std::vector<std::string> labels = {Label(*egg)};
        for (int i = 0; i < 23; ++i) {
            Eighths(1);
            if (Label(*egg) != labels.back()) labels.push_back(Label(*egg));
        }
        EXPECT_EQ(labels, (std::vector<std::string>{"3s", "2s", "1s", ""}));
        ASSERT_TRUE(MinionsOf(type).empty());
        Eighths(1);
        ASSERT_EQ(MinionsOf(type).size(), 1u);
        EXPECT_NEAR(MinionsOf(type).front()->transform().position().z, 2.0f, 1e-4f);
        EXPECT_EQ(news.back(), "hatched " + Name(type));
        EXPECT_TRUE(egg->HasHatched());
        EXPECT_TRUE(StoredEggs().empty());
        EXPECT_EQ(Spawner().CurrentEgg(), nullptr);
        // The spent shell sinks after a second and is gone after two.
        Eighths(12);
        EXPECT_NEAR(egg->transform().localPosition().y, -1.0f, 1e-4f);
        Eighths(4);
        EXPECT_TRUE(engine::FindObjectsOfType<Egg>().empty());
    }
}

TEST_F(EggTest, TwoMinionsPaidByOneLevelHatchInRewardOrderOneEggAtATime) {
    StartRun(kNestScene);
    BuildNest();
    EXPECT_EQ(news, std::vector<std::string>{"called"});
    EXPECT_EQ(StoredEggs(), (std::vector<AgentType>{AgentType::VexaMelee, AgentType::VexaRanged}));
    // A third paid while the first counts down waits behind both.
    Eighths(32);
    NewFennikUpgrade(AgentType::Heavy).Claim();
    EXPECT_EQ(news, (std::vector<std::string>{"called", "planted 100"}));
    Eighths(16);
    EXPECT_EQ(news, (std::vector<std::string>{"called", "planted 100", "hatched 100", "called"}));
    Eighths(96);
    EXPECT_EQ(news, (std::vector<std::string>{"called", "planted 100", "hatched 100", "called", "planted 101",
                                              "hatched 101"}));
    EXPECT_EQ(MinionsOf(AgentType::VexaMelee).size(), 1u);
    EXPECT_EQ(MinionsOf(AgentType::VexaRanged).size(), 1u);
    // The units database has no egg for the last one: it is placed at the nest rather than waiting for ever.
    ASSERT_EQ(MinionsOf(AgentType::Heavy).size(), 1u);
    const engine::Vector3 offset =
        MinionsOf(AgentType::Heavy).front()->transform().position() - engine::Vector3(10, 0, 0);
    EXPECT_GE(glm::length(offset), 0.25f - 1e-4f);
    EXPECT_LE(glm::length(offset), 1.0f + 1e-4f);
    EXPECT_TRUE(StoredEggs().empty());
}

TEST_F(EggTest, AStoredEggKeepsItsClockAcrossAGameThatEnded) {
    struct Case {
        const char* name;
        int playedAfterPlanting;  // seconds of frames before the game ends
        std::int64_t clockMove;   // the wall clock between the plant and the next game
        int leftAtStart;          // seconds the egg has left when the next game starts
    };
    const std::vector<Case> cases = {
        {"back at once", 0, 0, 3},
        {"a second later", 1, 1, 2},
        {"an offline gap", 1, 600, 0},
        // Never running backwards, never waiting a day for the clock to come back either.
        {"clock set back a day", 1, -86400, 3},
        {"clock set back a second", 2, -1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshGame();
        NewFennikUpgrade(AgentType::VexaMelee).Claim();
        Eighths(24);
        ASSERT_NE(Spawner().CurrentEgg(), nullptr);
        Eighths(c.playedAfterPlanting * 8);
        services->now += c.clockMove;
        ASSERT_TRUE(engine::Preferences::Flush());
        std::vector<float> plantedWith;
        Egg::EggCreated.Add(this, [&](Egg& egg) {
            if (egg.AgentType() == AgentType::VexaMelee) plantedWith.push_back(egg.TimeLeft());
        });
        CrashAndRestart();
        Egg::EggCreated.Remove(this);
        PlaceUnlockedMinions();
        // The paid egg comes back planted, not called again, with the time the clock leaves it.
        EXPECT_FALSE(Spawner().IsCalling());
        EXPECT_EQ(plantedWith, std::vector<float>{static_cast<float>(c.leftAtStart)});
        if (c.leftAtStart > 0) {
            // No minion stands beside its egg, and it does not hatch a frame early.
            EXPECT_TRUE(MinionsOf(AgentType::VexaMelee).empty());
            Eighths(c.leftAtStart * 8 - 1);
            EXPECT_TRUE(MinionsOf(AgentType::VexaMelee).empty());
        }
        Eighths(1);
        EXPECT_EQ(MinionsOf(AgentType::VexaMelee).size(), 1u);
        EXPECT_TRUE(StoredEggs().empty());
    }
}

// The claim that pays for the minions, the call, the planting and the hatch, flushed by whoever flushes at each
// moment, then a kill: the nest is built once, each paid minion comes exactly once and its stone is paid once.
TEST_F(EggTest, AKillAtAnyMomentNeverLosesAPaidHatchOrHatchesItTwice) {
    const std::vector<std::string> moments = {"unlocked", "called",  "planted", "minion made",
                                              "hatched",  "claimed", "nothing"};
    for (const std::string& moment : moments) {
        SCOPED_TRACE(moment);
        FreshGame();
        PayForTheNest();
        bool flushed = false;
        auto flushOnce = [&](const std::string& now) {
            if (flushed || now != moment) return;
            flushed = true;
            EXPECT_TRUE(engine::Preferences::Flush());
        };
        int keys[5];
        MinionEvents::MinionUnlocked.Add(&keys[0], [&](AgentType) { flushOnce("unlocked"); });
        Nest::EggCalled.Add(&keys[1], [&] { flushOnce("called"); });
        Nest::EggPlanted.Add(&keys[2], [&](AgentType) { flushOnce("planted"); });
        Minion::MinionCreated.Add(&keys[3], [&](Minion&) { flushOnce("minion made"); });
        Nest::EggHatched.Add(&keys[4], [&](AgentType) { flushOnce("hatched"); });
        Construction().Complete();
        flushOnce("claimed");
        Eighths(60);  // the first minion hatched, the second egg called
        MinionEvents::MinionUnlocked.Remove(&keys[0]);
        Nest::EggCalled.Remove(&keys[1]);
        Nest::EggPlanted.Remove(&keys[2]);
        Minion::MinionCreated.Remove(&keys[3]);
        Nest::EggHatched.Remove(&keys[4]);
        CrashAndRestart();

        if (Construction().CurrentState() == State::Claim) Construction().Complete();
        PlaceUnlockedMinions();
        Eighths(160);
        EXPECT_EQ(Base().NestLevel(), 1);
        EXPECT_EQ(Wallet(CurrencyType::Stone), 4);
        EXPECT_EQ(MinionsOf(AgentType::VexaMelee).size(), 1u);
        EXPECT_EQ(MinionsOf(AgentType::VexaRanged).size(), 1u);
        EXPECT_TRUE(StoredEggs().empty());
        // And the next game places each once, with no egg left to hatch a second.
        Restart();
        PlaceUnlockedMinions();
        Eighths(48);
        EXPECT_EQ(MinionsOf(AgentType::VexaMelee).size(), 1u);
        EXPECT_EQ(MinionsOf(AgentType::VexaRanged).size(), 1u);
        EXPECT_EQ(Spawner().CurrentEgg(), nullptr);
        EXPECT_FALSE(Spawner().IsCalling());
    }
}

TEST_F(EggTest, AnEggKilledBeforeItHatchesBreaksAndItsMinionIsCalledAgain) {
    StartRun(kNestScene);
    NewFennikUpgrade(AgentType::VexaRanged).Claim();
    Eighths(25);
    Egg* egg = Spawner().CurrentEgg();
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->CurrentHealth(), 20);
    EXPECT_EQ(egg->DamageColor(), (engine::Color{0.75f, 0.38f, 0.21f, 1.0f}));
    news.clear();
    egg->TakeDamage(AttackInfo(20, nullptr));
    EXPECT_FALSE(egg->IsAlive());
    engine::Transform* broken = egg->transform().Find("Broken");
    engine::Transform* good = egg->transform().Find("Good");
    ASSERT_TRUE(broken != nullptr && good != nullptr);
    EXPECT_TRUE(broken->sceneObject().activeSelf());
    EXPECT_FALSE(good->sceneObject().activeSelf());
    EXPECT_EQ(Label(*egg), "");
    // The paid minion is not lost with its shell: a new egg is called at once and hatches.
    EXPECT_EQ(news, std::vector<std::string>{"called"});
    EXPECT_EQ(StoredEggs(), std::vector<AgentType>{AgentType::VexaRanged});
    Eighths(24);
    EXPECT_TRUE(MinionsOf(AgentType::VexaRanged).empty());
    // The broken shell is gone two seconds after its death; the new egg stands in its place.
    EXPECT_EQ(engine::FindObjectsOfType<Egg>().size(), 1u);
    Eighths(24);
    EXPECT_EQ(news, (std::vector<std::string>{"called", "planted 101", "hatched 101"}));
    EXPECT_EQ(MinionsOf(AgentType::VexaRanged).size(), 1u);
    EXPECT_TRUE(StoredEggs().empty());
}

TEST_F(EggTest, TheHatchingShowsForItsLastSecondsAndADeadEggStopsCounting) {
    StartRun(kNestScene);
    NewFennikUpgrade(AgentType::VexaMelee).Claim();
    Eighths(24);
    Egg* egg = Spawner().CurrentEgg();
    ASSERT_NE(egg, nullptr);
    auto hatching = [&] { return egg->transform().Find("Hatching")->sceneObject().activeSelf(); };
    // The template's animation runs for the last 1.5 s.
    Eighths(11);
    EXPECT_FALSE(hatching());
    Eighths(1);
    EXPECT_TRUE(hatching());
    egg->TakeDamage(AttackInfo(100, nullptr));
    const float left = egg->TimeLeft();
    Eighths(8);
    EXPECT_EQ(egg->TimeLeft(), left);
    EXPECT_FALSE(egg->HasHatched());
    EXPECT_TRUE(MinionsOf(AgentType::VexaMelee).empty());
}

TEST_F(EggTest, AMinionIsPlacedAtTheNestOnlyWhenNoneOfItsTypeAndNoPaidEggOfItIsThere) {
    StartRun(kNestScene);
    TheNest().Spawn(AgentType::VexaMelee, true);
    TheNest().Spawn(AgentType::VexaMelee, true);
    ASSERT_EQ(MinionsOf(AgentType::VexaMelee).size(), 1u);
    const engine::Vector3 offset =
        MinionsOf(AgentType::VexaMelee).front()->transform().position() - engine::Vector3(10, 0, 0);
    EXPECT_NEAR(offset.y, 0.0f, 1e-4f);
    EXPECT_GE(glm::length(offset), 0.25f - 1e-4f);
    EXPECT_LE(glm::length(offset), 1.0f + 1e-4f);
    // A type already in the scene gets no egg.
    TheNest().Spawn(AgentType::VexaMelee, false);
    EXPECT_TRUE(news.empty());
    EXPECT_TRUE(StoredEggs().empty());
    // A type whose paid egg is still to hatch is not placed beside it.
    Base().QueueEgg(AgentType::VexaRanged);
    TheNest().Spawn(AgentType::VexaRanged, true);
    EXPECT_TRUE(MinionsOf(AgentType::VexaRanged).empty());
}

}  // namespace
}  // namespace vexa::test
