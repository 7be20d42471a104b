// A dead minion comes back with full health after the respawn time, over a bar that fills as the time runs out; a
// revival from elsewhere ends the countdown, and the part does nothing on an agent that is not a minion.
#include "game/actors/minions/MinionReviverComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/save/Save.h"
#include "game/actors/agents/Minion.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/level/MinionEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/GameProgressSave.h"
#include "tests/game/actors/agents/AgentFixture.h"

namespace vexa::test {
namespace {

// Kills an agent, steps frames and compares the reviver's time, progress and events with the state
// of its two effect objects. Sixty frames of the default step make one second, which is how the
// frame counts in the tests turn into respawn time. Make builds the agent and collects the
// reviver's events in order in one list. The saved level and the respawn time are global, so SetUp
// gives them known values before an agent is made and TearDown puts them back.
void SetMinionLevel(AgentType type, int level) {
    Save::Instance().GetData<GameProgressSave>()->GetBaseSave().GetMinionSave(type).SetLevel(level);
}

// Health 40 up to level 1 and 10 more for each level above; no death clip, so its death plays out at once; a loop
// and a completion effect below it.
class MinionReviverComponentTest : public AgentFixture {
protected:
    void SetUp() override {
        AgentFixture::SetUp();
        Save::ResetSave();
        Remote::Config().minionRespawnTime = 10.0f;
        Write("assets/MinionStats.json", R"({"type": "AgentStats", "fields": {
            "_statsMap": {"Health": 40, "Speed": 3}, "_statIncreasePerLevel": {"Health": 10}}})");
        // Level 1 still has the base health of 40; at level 3 the two levels above it add 10 each,
        // which gives 60.
        SetMinionLevel(AgentType::VexaMelee, 1);
    }

    void TearDown() override {
        Remote::Config().minionRespawnTime = 10.0f;
        Save::ResetSave();
        AgentFixture::TearDown();
    }

    // Builds the agent with a reviver on it and points the fixture's fields at its parts. The loop
    // effect is authored on and the completion effect off, so a loop that is off right after Make
    // shows the reviver has taken charge, and one still on shows it left the agent alone. A null
    // result leaves the fields unset, so a test has to check it first.
    AIAgent* Make(const std::string& kind) {
        std::string text = AgentTemplate(
            kind, kind, R"({"type": "MinionReviverComponent", "fields": {
                "_reviveLoopingVfx": {"object": 2}, "_reviveCompleteVfx": {"object": 3}}},)",
            kind == "Minion" ? R"("_agentType": "VexaMelee",)" : "",
            R"(, {"id": 2, "name": "Loop", "parent": 1}, {"id": 3, "name": "Done", "parent": 1, "active": false})");
        text = Replaced(text, "assets/agents/GruntStats.json", "assets/MinionStats.json");
        AIAgent* agent = MakeFrom(kind, text);
        if (agent == nullptr) return nullptr;
        reviver = agent->sceneObject().GetComponent<MinionReviverComponent>();
        loop = &agent->transform().Find("Loop")->sceneObject();
        done = &agent->transform().Find("Done")->sceneObject();
        reviver->Started.Add(this, [this] { events.push_back("started"); });
        reviver->Completed.Add(this, [this] { events.push_back("completed"); });
        reviver->Canceled.Add(this, [this] { events.push_back("canceled"); });
        return agent;
    }

    MinionReviverComponent* reviver = nullptr;
    engine::SceneObject* loop = nullptr;
    engine::SceneObject* done = nullptr;
    std::vector<std::string> events;
};

TEST_F(MinionReviverComponentTest, TheBarFillsOverTheRespawnTimeAndTheMinionComesBackWithFullHealth) {
    AIAgent* minion = Make("Minion");
    ASSERT_NE(minion, nullptr);
    EXPECT_FALSE(loop->activeSelf());
    Kill(*minion);
    EXPECT_EQ(events, std::vector<std::string>{"started"});
    EXPECT_TRUE(loop->activeSelf());
    EXPECT_FLOAT_EQ(reviver->GetProgress(), 0.0f);
    EXPECT_FLOAT_EQ(reviver->TimeLeft(), 10.0f);
    // The counter the bar shows, rounded up, at each whole second.
    std::vector<int> shown;
    for (int second = 0; second < 10; ++second) {
        // After one second the time left may be a hair above 9, which would round up to 10 again;
        // taking off a thousandth first makes it 9.
        shown.push_back(static_cast<int>(std::ceil(reviver->TimeLeft() - 1e-3f)));
        Frames(60);
        // Sixty times ten small steps may sum to just under or just over 10 seconds, so the last
        // second is not checked here; the two frames after the loop settle it.
        if (second < 9) {
            EXPECT_FALSE(minion->IsAlive()) << second;
            EXPECT_NEAR(reviver->GetProgress(), (second + 1) / 10.0f, 0.01f) << second;
        }
    }
    Frames(2);
    EXPECT_EQ(shown, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_TRUE(minion->IsAlive());
    EXPECT_EQ(minion->CurrentHealth(), 40);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "completed"}));
    EXPECT_FALSE(loop->activeSelf());
    EXPECT_TRUE(done->activeSelf());
    EXPECT_FALSE(reviver->IsReviving());
    EXPECT_FLOAT_EQ(reviver->GetProgress(), 1.0f);
}

TEST_F(MinionReviverComponentTest, ARevivalFromElsewhereEndsTheCountdownSoItNeverHealsTwice) {
    AIAgent* minion = Make("Minion");
    ASSERT_NE(minion, nullptr);
    Kill(*minion);
    // 240 frames are 4 of the 10 seconds, so the countdown is well under way when the revival
    // comes.
    Frames(240);
    dynamic_cast<Minion*>(minion)->ReviveVexaAgent();
    EXPECT_EQ(minion->CurrentHealth(), 40);
    EXPECT_FALSE(reviver->IsReviving());
    EXPECT_FALSE(loop->activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"started", "canceled"}));
    // 40 less 15 leaves 25. Were the old countdown still running, it would end within the next 600
    // frames and bring the health back to 40.
    minion->TakeDamage(AttackInfo(15, nullptr));
    Frames(600);
    EXPECT_EQ(minion->CurrentHealth(), 25);
    EXPECT_FALSE(done->activeSelf());
    EXPECT_EQ(events.size(), 2u);
    // The next death counts down in full again.
    Kill(*minion);
    // 590 frames are about 9.8 seconds and the 12 after them pass the 10, so time already counted
    // for the first death is not carried over.
    Frames(590);
    EXPECT_FALSE(minion->IsAlive());
    Frames(12);
    EXPECT_EQ(minion->CurrentHealth(), 40);
}

TEST_F(MinionReviverComponentTest, AMinionLevelledWhileDeadKeepsCountingAndComesBackAtTheNewLevelsHealth) {
    AIAgent* minion = Make("Minion");
    ASSERT_NE(minion, nullptr);
    Kill(*minion);
    Frames(300);
    SetMinionLevel(AgentType::VexaMelee, 3);
    // The event carries just the type, so the new level has to be in the save before it is raised.
    MinionEvents::MinionLevelledUp.Raise(AgentType::VexaMelee);
    EXPECT_TRUE(reviver->IsReviving());
    EXPECT_FALSE(minion->IsAlive());
    // 300 and 302 frames together are just over 10 seconds: a countdown restarted by the level-up
    // would still have about 5 to go.
    Frames(302);
    EXPECT_TRUE(minion->IsAlive());
    EXPECT_EQ(minion->CurrentHealth(), 60);
}

TEST_F(MinionReviverComponentTest, OnAnAgentThatIsNotAMinionItDoesNothing) {
    AIAgent* vexa = Make("VexaAgent");
    ASSERT_NE(vexa, nullptr);
    // Still on as authored, since the reviver did not switch it off.
    EXPECT_TRUE(loop->activeSelf());
    Kill(*vexa);
    // 660 frames are 11 seconds, one more than the respawn time.
    Frames(660);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(vexa->IsAlive());
    EXPECT_FALSE(reviver->IsReviving());
}

TEST_F(MinionReviverComponentTest, TheRespawnTimeIsTheOneInForceWhenTheMinionWasMade) {
    Remote::Config().minionRespawnTime = 4.0f;
    AIAgent* minion = Make("Minion");
    ASSERT_NE(minion, nullptr);
    // Changed after the minion is made but before it dies, so the 4 seconds below show that the
    // time is taken at creation and not at death.
    Remote::Config().minionRespawnTime = 20.0f;
    Kill(*minion);
    EXPECT_FLOAT_EQ(reviver->TimeLeft(), 4.0f);
    Frames(242);
    EXPECT_TRUE(minion->IsAlive());
}

}  // namespace
}  // namespace vexa::test
