// The onboarding steps over game starts: each shows its hints until the player has done its one thing, stores itself
// as done at once, and never shows again in a later game.
#include "game/progression/tutorial/Tutorial.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "framework/save/Save.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerInput.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/save/TutorialSave.h"
#include "game/progression/tutorial/TutorialAttack.h"
#include "game/progression/tutorial/TutorialMovement.h"
#include "tests/game/core/level/TestLevel.h"
#include "tests/game/progression/breakables/BreakableFixture.h"

namespace vexa::test {
namespace {

constexpr const char* kPressed = R"("_button": {"object": 3, "component": "Button"})";

// A scene of one step of `kind` (object 1) with its hint (2) and a button (3), which the button kinds press.
std::string StepScene(const std::string& kind, const std::string& fields = "") {
    std::string f = R"("_tutorialObjects": [{"object": 2}])";
    if (!fields.empty()) f += ", " + fields;
    return R"({"objects": [{"id": 1, "name": "Step", "components": [{"type": ")" + kind + R"(", "fields": {)" + f +
           R"(}}]}, {"id": 2, "name": "Hint", "parent": 1, "active": false},
           {"id": 3, "name": "StepButton", "parent": 1, "rect": {}, "components": [{"type": "Button"}]}]})";
}

class TutorialTest : public BreakableFixture {
protected:
    void SetUp() override {
        BreakableFixture::SetUp();
        level = engine::SceneObject::Create("Level")->AddComponent<TestLevel>();
        services->level = level;
    }

    // A new game over what the last one stored; the step has had its first frame.
    void NewGame(const std::string& scene) {
        StartRun(scene);
        Frames(2);
    }
    static Tutorial& TheStep() { return *engine::FindObjectOfType<Tutorial>(); }
    static bool HintShown() { return TheStep().transform().GetChild(0)->sceneObject().activeSelf(); }
    static bool Press() { return TheStep().transform().GetChild(1)->GetComponent<engine::Button>()->Click(); }
    static std::vector<int> Stored() { return Save::Instance().GetData<TutorialSave>()->CompletedTutorials(); }
    static void ForgetSteps() { *Save::Instance().GetData<TutorialSave>() = TutorialSave{}; }
    // Drags the joystick for `frames` frames of `seconds`, as the input sends it each frame.
    void Drag(int frames, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) {
            Tick(seconds);
            PlayerInput::SendInput(engine::Vector2(0.0f, 1.0f));
        }
    }
    Player* MakePlayer() {
        Player* player = engine::SceneObject::Create("Player")->AddComponent<Player>();
        level->player = player;
        return player;
    }

    TestLevel* level = nullptr;
};

TEST_F(TutorialTest, EachStepIsDoneByItsOwnActionStoredAtOnceAndNeverShownAgain) {
    struct Case {
        const char* kind;
        TutorialType type;
        std::string fields;
        std::function<void()> act;
    };
    const std::vector<Case> cases = {
        {"TutorialMovement", TutorialType::Movement, "", [this] { Drag(130); }},
        {"TutorialEggSpawn", TutorialType::EggSpawn, kPressed, [] { Press(); }},
        {"TutorialUpgrade", TutorialType::Upgrade, kPressed, [] { Press(); }},
        {"TutorialPlayerDisplay", TutorialType::PlayerDisplay, kPressed, [] { Press(); }},
        {"TutorialAttack", TutorialType::Attack, "", [] { QuestEvents::QuestClaimed.Raise(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string scene = StepScene(c.kind, c.fields);
        MakePlayer();
        ForgetSteps();
        NewGame(scene);
        EXPECT_FALSE(TheStep().IsCompleted());
        if (c.type == TutorialType::Attack) {
            // Silent until an enemy first picks the player.
            EXPECT_FALSE(HintShown());
            level->player->OnBecameTargeted();
        }
        EXPECT_TRUE(HintShown());
        EXPECT_TRUE(TheStep().IsShown());
        c.act();
        EXPECT_FALSE(HintShown());
        EXPECT_EQ(Stored(), std::vector<int>{static_cast<int>(c.type)});
        // In the store's text at once, before any save of all records.
        EXPECT_EQ(engine::Preferences::GetString("TUTORIAL_SAVE"),
                  R"({"_completedTutorials":[)" + std::to_string(static_cast<int>(c.type)) + "]}");

        // The next game: hidden from the start, and doing it again changes nothing.
        MakePlayer();
        NewGame(scene);
        EXPECT_TRUE(TheStep().IsCompleted());
        EXPECT_FALSE(HintShown());
        level->player->OnBecameTargeted();
        EXPECT_FALSE(HintShown());
        c.act();
        EXPECT_FALSE(HintShown());
        EXPECT_FALSE(TheStep().IsShown());
        EXPECT_EQ(Stored(), std::vector<int>{static_cast<int>(c.type)});
    }
}

TEST_F(TutorialTest, TheMovementStepCountsDraggingSummedOverDragsAndCompletesOnTheNextInputAfterItsTime) {
    NewGame(StepScene("TutorialMovement", R"("_requiredTimeToMove": 2.0)"));
    auto& step = static_cast<TutorialMovement&>(TheStep());
    // Quarter-second frames add up exactly.
    Drag(4, 0.25);
    // Let go for a while: standing still counts nothing.
    Frames(120);
    EXPECT_FLOAT_EQ(step.movementTimer(), 1.0f);
    Drag(4, 0.25);
    EXPECT_FLOAT_EQ(step.movementTimer(), 2.0f);
    EXPECT_TRUE(HintShown());
    EXPECT_TRUE(Stored().empty());
    // Two seconds dragged: the next input completes it.
    Drag(1, 0.25);
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(Stored(), std::vector<int>{static_cast<int>(TutorialType::Movement)});
}

TEST_F(TutorialTest, TheMovementTimerIsNotSavedAndCountsFromZeroInTheNextGame) {
    const std::string scene = StepScene("TutorialMovement", R"("_requiredTimeToMove": 2.0)");
    NewGame(scene);
    Drag(90);
    NewGame(scene);
    EXPECT_TRUE(HintShown());
    EXPECT_FLOAT_EQ(static_cast<TutorialMovement&>(TheStep()).movementTimer(), 0.0f);
    Drag(90);
    EXPECT_TRUE(HintShown());
    Drag(40);
    EXPECT_FALSE(HintShown());
}

TEST_F(TutorialTest, TheAttackStepIgnoresClaimsUntilThePlayerIsFirstTargetedThenTheNextClaimCompletesIt) {
    Player* player = MakePlayer();
    NewGame(StepScene("TutorialAttack"));
    auto& step = static_cast<TutorialAttack&>(TheStep());
    EXPECT_TRUE(step.IsWaitingForTarget());
    QuestEvents::QuestClaimed.Raise(nullptr);
    EXPECT_FALSE(HintShown());
    EXPECT_TRUE(Stored().empty());
    player->OnBecameTargeted();
    EXPECT_TRUE(HintShown());
    // Targeted again while shown: nothing more happens.
    player->OnBecameTargeted();
    EXPECT_EQ(player->BecameTargeted.Count(), 0);
    QuestEvents::QuestClaimed.Raise(nullptr);
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(Stored(), std::vector<int>{static_cast<int>(TutorialType::Attack)});
}

TEST_F(TutorialTest, TheAttackStepStartedBeforeThePlayerExistsListensOnceTheLevelHasMadeHim) {
    // The base loads before the level makes the player.
    NewGame(StepScene("TutorialAttack"));
    auto& step = static_cast<TutorialAttack&>(TheStep());
    EXPECT_FALSE(step.IsWaitingForTarget());
    Player* player = MakePlayer();
    Frames(1);
    EXPECT_TRUE(step.IsWaitingForTarget());
    player->OnBecameTargeted();
    QuestEvents::QuestClaimed.Raise(nullptr);
    EXPECT_EQ(Stored(), std::vector<int>{static_cast<int>(TutorialType::Attack)});
}

TEST_F(TutorialTest, ADestroyedStepStopsListening) {
    NewGame(StepScene("TutorialMovement"));
    EXPECT_EQ(PlayerInput::OnInputChanged.Count(), 1);
    engine::Object::Destroy(&TheStep());
    Frames(1);
    EXPECT_EQ(PlayerInput::OnInputChanged.Count(), 0);
    PlayerInput::SendInput(engine::Vector2(1.0f, 0.0f));
    EXPECT_TRUE(Stored().empty());
}

}  // namespace
}  // namespace vexa::test
