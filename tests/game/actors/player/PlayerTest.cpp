// The player's set-up order, the per-frame gate, the death and revival flows and the upgrade flow's order of
// effects (save, reveal, refresh on arrival, events, analytics).
#include "game/actors/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SpineAnimator.h"
#include "engine/anim/TailAnimator.h"
#include "engine/core/Time.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/player/AiPowerActivator.h"
#include "game/actors/player/PlayerAction.h"
#include "game/actors/player/PlayerAttachments.h"
#include "game/actors/player/PlayerDeathHandoff.h"
#include "game/actors/player/PlayerInput.h"
#include "game/actors/player/PlayerMovementController.h"
#include "game/actors/player/PlayerPassiveRegeneration.h"
#include "game/actors/player/PlayerSkinSwitcher.h"
#include "game/actors/player/PlayerStats.h"
#include "game/actors/player/PlayerWeaponSwitcher.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/config/QuestsDatabase.h"
#include "game/core/level/HuntState.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/save/PlayerSave.h"
#include "tests/game/actors/camera/CameraFixture.h"
#include "tests/game/actors/player/PlayerTesting.h"
#include "tests/game/core/level/TestLevel.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {
namespace {

// The camera suites' rig, as the level scene authors it.
struct CameraRig : CameraFixture {
    using CameraFixture::kScene;
};

// The recording parts are created by the engine and the event handlers capture nothing, so they
// reach the running test's log through this pointer. It is set in SetUp and cleared in TearDown.
std::vector<std::string>* journal = nullptr;
void Note(const std::string& line) {
    // Notes that arrive with no test listening, such as during the base tear-down, are dropped.
    if (journal != nullptr) journal->push_back(line);
}

// The maximum health in the note dates the call: with evolution 2 saved it reads 100 before the
// stats are counted and 130 after.
class RecordingSkin : public PlayerSkinSwitcher {
public:
    void Init(Player& p) override { Note("skin init, max health " + std::to_string(p.MaxHealth())); }
    void Evolve(bool animate) override { Note(std::string("skin evolve") + (animate ? " animated" : "")); }
};

class RecordingAttachments : public PlayerAttachments {
public:
    void Init(Player&) override { Note("attachments init"); }
    void UpdateAttachments(AttachmentType type, bool animate) override {
        // The enum's value is the index here, so this list must keep the order of AttachmentType:
        // 0 is all, 1 break, 2 gear, 3 ai.
        static const char* names[] = {"all", "break", "gear", "ai"};
        Note(std::string("attachments ") + names[static_cast<int>(type)] + (animate ? " animated" : ""));
    }
};

class RecordingWeapons : public PlayerWeaponSwitcher {
public:
    void UpdatePlayerWeapons() override { Note("weapons"); }
};

class RecordingRegeneration : public PlayerPassiveRegeneration {
public:
    void Init(Player& p) override { Note("regeneration init, max health " + std::to_string(p.MaxHealth())); }
};

class RecordingAi : public AiPowerActivator {
public:
    void DeactivateAll() override { Note("ai off"); }
};

// This action is never available, so it cannot be chosen and disturb a test. It exists for the
// note its Init leaves.
class RecordingAction : public PlayerAction {
public:
    int Priority() const override { return 5; }
    void Init(Player& p) override {
        // Health and the movement controller's animator show how far the player's Init has come
        // when the actions are set up: both are still unset at that point.
        Note("action init, health " + std::to_string(p.CurrentHealth()) + ", movement " +
             (p.MovementController()->Animator() != nullptr ? "ready" : "not ready"));
    }
    bool IsAvailable() override { return false; }
    void Perform() override {}
    bool CanBeInterruptedByHigherPriorityAction() const override { return true; }
};

// Holds the log that the recording parts, the static events and the camera reveals all write to,
// so a single comparison checks the order across them. Tests clear it between steps to look at one
// step at a time.
class PlayerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        journal = &log;
        // Evolution 1 improves Health once.
        Write("assets/evolutions.json", R"({"type": "EvolutionUpgradesConfig", "fields": {"_evolutionPerks": [
            {"stats": ["Health"]}, {"stats": ["Damage"]}]}})");
        // The configs form a chain by path: resources name the global config, which names the
        // evolutions. The files are written before the load that follows the chain.
        Write("assets/global.json", R"({"type": "GlobalConfigs", "fields": {
            "_evolutionUpgrades": {"asset": "assets/evolutions.json"}}})");
        auto* resources = LoadAsset<GameResources>("assets/resources.json", R"({"type": "GameResources", "fields": {
            "_globalConfigs": {"asset": "assets/global.json"}}})");
        services = &StartGameServices(resources);
    }
    void TearDown() override {
        // The handler captures this fixture and reads its player, so it is dropped before the base
        // tears them down.
        revealSteps.Reset();
        journal = nullptr;
        PlayerFixture::TearDown();
    }
    // A player with recording parts.
    void MakeRecordedPlayer() {
        // The recording parts go on after the player is built but before Init, because Init is
        // what calls them.
        MakePlayer();
        engine::SceneObject& o = player->sceneObject();
        o.AddComponent<RecordingSkin>();
        o.AddComponent<RecordingAttachments>();
        o.AddComponent<RecordingWeapons>();
        o.AddComponent<RecordingRegeneration>();
        o.AddComponent<RecordingAi>();
        o.AddComponent<RecordingAction>();
    }
    // The static events, once per test.
    void FollowEvents() {
        Player::Died.Add(this, [] { Note("player died"); });
        Player::Respawned.Add(this, [] { Note("respawned"); });
        Player::ActionChanged.Add(this, [](PlayerAction* a) {
            // Only the change to no action is noted. Which action starts next is left out, so the
            // expected logs do not depend on it.
            if (a == nullptr) Note("action none");
        });
        Player::EvolutionGained.Add(this, [] { Note("evolution gained"); });
        Player::BreakPowerGained.Add(this, [] { Note("break power gained"); });
        Player::GearPowerGained.Add(this, [] { Note("gear power gained"); });
        Player::AiPowerGained.Add(this, [] { Note("ai power gained"); });
        // The stat appears as its number. In the tests below 0 goes with evolution, 1 with break
        // power, 2 with gear power, 3 with squad power and 4 with AI power.
        Player::StatChanged.Add(this,
                                [](PlayerStat s) { Note("stat changed " + std::to_string(static_cast<int>(s))); });
        AnalyticsEvents::PlayerStateLogged.Add(this, [] { Note("log state"); });
        AnalyticsEvents::PlayerDeathLogged.Add(this, [](const std::string&) { Note("log death"); });
        PlayerDeathHandoff::PlayerDiedInHunt.Add(this, [] { Note("hunt decides"); });
    }
    // The level's camera rig with its camera manager, opened on the player and idle again.
    void UseCameras() {
        // This needs a player already made, since the cameras are opened on its transform at the
        // end.
        auto op = LoadScene("Level", CameraRig::kScene);
        ASSERT_FALSE(op->failed()) << op->error();
        for (engine::SceneObject* root : op->scene()->GetRootObjects()) {
            if (root->name() == "Cameras") cameras = root->GetComponent<CameraManager>();
            if (root->name() == "UI") services->ui = root->GetComponent<VexaUIManager>();
            if (root->name() == "Target A") targetA = &root->transform();
        }
        ASSERT_NE(cameras, nullptr);
        // The player reaches the camera manager through the level in the services, so a small test
        // level is put there to carry it.
        auto* level = engine::SceneObject::Create("Level")->AddComponent<TestLevel>();
        level->cameras = engine::Ref<CameraManager>(cameras);
        services->level = level;
        revealSteps = cameras->RevealStateChanged.Subscribe([this](CameraRevealState state, engine::Transform* t) {
            // Reveals of other targets pass through the same event. Filtering by the player's
            // transform keeps them out of the log.
            if (player != nullptr && t == &player->transform() && state == CameraRevealState::Arrived)
                Note("reveal arrived");
        });
        cameras->Init(player->transform());
        // 600 frames are 10 s, enough for the opening to finish, so that the first reveal a test
        // asks for does not meet one still running.
        Frames(600);
        ASSERT_FALSE(cameras->IsRevealing());
    }
    // Until the player's reveal arrives (or 10 s).
    void RunToArrival() {
        // The search covers the whole log, so callers clear it first: an arrival noted earlier
        // would end the wait at once.
        EXPECT_TRUE(PollUntil(
            "the player's reveal has arrived",
            [this] { return std::find(log.begin(), log.end(), "reveal arrived") != log.end(); }, Poll::Frames(600)));
    }
    // 1000 is far above the 100 or 130 health used here, and going through TakeDamage runs the
    // same death flow as a real hit. No attacker is named.
    void Kill() { player->TakeDamage(AttackInfo(1000, nullptr)); }
    engine::AnimationState* Layer0() { return player->AnimationPlayer()->Layers(0).CurrentState(); }

    using Log = std::vector<std::string>;
    Log log;
    ConfigServices* services = nullptr;
    CameraManager* cameras = nullptr;
    engine::Transform* targetA = nullptr;
    // Holding this keeps the reveal handler subscribed. It stays empty in tests that do not call
    // UseCameras.
    engine::Subscription revealSteps;
};

TEST_F(PlayerTest, ANewGameReadsTheStartingLevels) {
    EXPECT_EQ(Player::Evolution(), 1);
    // The index is the level less one, so evolution 1 reads entry 0.
    EXPECT_EQ(Player::EvolutionIndex(), 0);
    EXPECT_EQ(Player::BreakPowerIndex(), 0);
    // A new player has no gear, and -1 stands before the first entry, so code that indexes with it
    // must handle this case.
    EXPECT_EQ(Player::GearPowerIndex(), -1);
    EXPECT_EQ(Player::AiPower(), 0);
}

TEST_F(PlayerTest, InitWiresThePartsInOrderAndEndsWithFullHealth) {
    // Evolution 2 counts the one perk entry below it, Health, which lifts the maximum from 100 to
    // 130. Without that difference the log could not show when the stats are counted.
    Player::PlayerSave()->SetEvolution(2);
    MakeRecordedPlayer();
    player->Init();
    // Stats are counted after the weapons and before the regeneration; the actions come before the movement
    // controller, and health is filled last.
    EXPECT_EQ(log, (Log{"skin init, max health 100", "attachments init", "attachments all", "weapons",
                        "regeneration init, max health 130", "ai off", "action init, health 0, movement not ready"}));
    EXPECT_TRUE(player->IsInitialized());
    EXPECT_EQ(player->CurrentHealth(), 130);
    // Unset when the action's Init ran and set now: the movement controller was initialised after
    // the actions.
    EXPECT_NE(player->MovementController()->Animator(), nullptr);
}

TEST_F(PlayerTest, NothingRunsBeforeInitNorWhileInactive) {
    MakePlayer();
    // The input is sent again before the second frame, so both checks of a still player are made
    // against a real push to move.
    PlayerInput::SendInput(engine::Vector2(0.0f, 1.0f));
    Tick();
    EXPECT_EQ(player->transform().position(), engine::Vector3(0.0f));
    player->Init();  // alive, but not yet brought back to the base: inactive
    PlayerInput::SendInput(engine::Vector2(0.0f, 1.0f));
    Tick();
    EXPECT_EQ(player->transform().position(), engine::Vector3(0.0f));
    EXPECT_EQ(player->GetCurrentAction(), nullptr);
}

TEST_F(PlayerTest, DeathStopsThePlayerAndPlaysTheDeathClipUntilItsEndHandsOverToTheLevel) {
    MakePlayer();
    InitPlayer();
    // An action must be running before the death, otherwise there would be nothing for it to stop
    // and no "action none" in the log.
    Tick();  // idle runs
    ASSERT_NE(player->GetCurrentAction(), nullptr);
    FollowEvents();
    // Player has a static Died of its own that hides the one inherited from Target. The qualified
    // name reaches the event of this one target.
    player->Target::Died.Add(this, [](Target&) { Note("target died"); });
    std::vector<bool> restores;
    // Stands in for the level: it records the request and brings the player back, as the player
    // itself must not do while someone handles the event.
    PlayerDeathHandoff::RestorePlayerToBase.Add(this, [&](bool move) {
        restores.push_back(move);
        player->Revive();
    });
    Kill();
    // The target's own event comes first, then the action is stopped, and only then do the static
    // event and the analytics follow. Listeners to the static event therefore find no action
    // running.
    EXPECT_EQ(log, (Log{"target died", "action none", "player died", "log death"}));
    EXPECT_FALSE(player->IsActive());
    EXPECT_EQ(player->GetCurrentAction(), nullptr);
    ASSERT_NE(Layer0(), nullptr);
    EXPECT_EQ(Layer0()->Clip()->path(), "assets/anim/death.json");

    // Dead: no movement, no actions.
    log.clear();
    PlayerInput::SendInput(engine::Vector2(0.0f, 1.0f));
    // 60 frames are 1 s, still short of the 1.5 s clip, so nothing may have been restored yet.
    Frames(60);
    EXPECT_EQ(player->transform().position(), engine::Vector3(0.0f));
    EXPECT_TRUE(restores.empty());
    // 60 and 31 make 91 frames, just past the 90 that the clip lasts.
    Frames(31);  // the 1.5 s clip's end
    EXPECT_EQ(restores, std::vector<bool>{true});
    EXPECT_EQ(log, Log{"respawned"});
    EXPECT_TRUE(player->IsViableTarget());
    EXPECT_EQ(player->CurrentHealth(), 100);
    // Two more seconds show that the end of the clip hands over once and not again on later
    // frames.
    Frames(120);
    EXPECT_EQ(restores.size(), 1u);
}

TEST_F(PlayerTest, DeathInAHuntLeavesTheDecisionToTheHunt) {
    MakePlayer();
    InitPlayer();
    FollowEvents();
    HuntState::huntActive = true;
    // This handler would leave "restore" in the log, so its absence below shows that the level was
    // not asked.
    PlayerDeathHandoff::RestorePlayerToBase.Add(this, [](bool) { Note("restore"); });
    Kill();
    log.clear();
    // 95 frames run past the end of the 1.5 s clip, which is the moment of the handoff.
    Frames(95);
    EXPECT_EQ(log, Log{"hunt decides"});
    EXPECT_FALSE(player->IsViableTarget());
}

TEST_F(PlayerTest, WithoutALevelToReturnToThePlayerComesBackWhereItFell) {
    MakePlayer();
    InitPlayer();
    // A spot away from the origin, so that a return to the starting point would show.
    player->transform().SetPosition(engine::Vector3(3.0f, 0.0f, 4.0f));
    Kill();
    // Nobody listens to RestorePlayerToBase in this test, so the player has to revive itself when
    // the clip ends. If it waited for an answer it would stay dead.
    Frames(95);
    EXPECT_TRUE(player->IsViableTarget());
    EXPECT_EQ(player->transform().position(), engine::Vector3(3.0f, 0.0f, 4.0f));
}

TEST_F(PlayerTest, ARevealStartingOnADeadPlayerKeepsTheDeathClipSoTheDeathStillEnds) {
    MakePlayer();
    InitPlayer();
    FollowEvents();
    Kill();
    Frames(10);
    // A reveal queued while alive starts after the death.
    player->ToggleForUpgradeSequence(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // A living player would switch to the idle clip here. On a dead one that would replace the
    // clip whose end finishes the death, and the revival would never come.
    EXPECT_EQ(Layer0()->Clip()->path(), "assets/anim/death.json");
    log.clear();
    // The clip goes on in real time while the game is frozen.
    Frames(85);
    // 10 frames before the freeze and 85 during it make 95, past the clip's 90, although game time
    // stood still for most of them.
    EXPECT_EQ(log, Log{"respawned"});
    player->ToggleForUpgradeSequence(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(PlayerTest, TheUpgradeSequenceOnALivePlayerFreezesTimeAndPlaysTheIdleClipInRealTime) {
    MakePlayer();
    InitPlayer();
    player->ToggleForUpgradeSequence(true);
    // With the time scale at 0 an animation on game time would stand still, so the player's
    // animation moves to unscaled time for the sequence and back to normal afterwards.
    EXPECT_EQ(player->AnimationPlayer()->updateMode, engine::AnimationUpdateMode::UnscaledTime);
    EXPECT_EQ(Layer0()->Clip()->path(), "assets/anim/idle.json");
    EXPECT_TRUE(player->BlockingActions());
    player->ToggleForUpgradeSequence(false);
    EXPECT_EQ(player->AnimationPlayer()->updateMode, engine::AnimationUpdateMode::Normal);
    EXPECT_FALSE(player->BlockingActions());
}

// Each against a reveal of another target that plays: the first three cut it, AI power waits behind it.
TEST_F(PlayerTest, EachUpgradeSavesShowsItsRevealRefreshesOnArrivalThenRaisesItsEvents) {
    // One row per upgrade. The two logs split the effects in time: what happens inside the call
    // and what waits for the camera.
    struct Case {
        const char* name;
        std::function<void(Player&)> increase;
        std::function<int()> level;
        bool cancelsOthers;
        Log events;   // at once
        Log arrival;  // when the reveal arrives (its start holds the player's actions)
    };
    const std::vector<Case> cases = {
        {"evolution",
         [](Player& p) { p.IncreaseEvolution(); },
         [] { return Player::Evolution(); },
         true,
         {"evolution gained", "stat changed 0", "log state"},
         {"action none", "reveal arrived", "skin evolve animated"}},
        {"break power",
         [](Player& p) { p.IncreaseBreakPower(); },
         [] { return Player::BreakPower(); },
         true,
         {"break power gained", "stat changed 1", "log state"},
         {"action none", "reveal arrived", "attachments break animated"}},
        {"gear power",
         [](Player& p) { p.IncreaseGearPower(); },
         [] { return Player::GearPower(); },
         true,
         {"gear power gained", "stat changed 2", "log state"},
         {"action none", "reveal arrived", "attachments gear animated", "weapons"}},
        {"ai power",
         [](Player& p) { p.IncreaseAiPower(AiPowerType::Red); },
         [] { return Player::GetAiPowerLevelByType(AiPowerType::Red); },
         false,
         {"ai power gained", "stat changed 4", "log state"},
         {"action none", "reveal arrived", "attachments ai animated"}},
    };
    // The events are followed last, so that setting up the player and the cameras leaves no notes
    // from them.
    MakeRecordedPlayer();
    InitPlayer();
    UseCameras();
    FollowEvents();
    // The rows share one player and one save, so levels are compared with their value just before
    // the call and not with fixed numbers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This reveal plays on Target A and holds the camera until it is released. The shared
        // pointer lets the test read its cancel count afterwards.
        auto other = std::make_shared<RecordingReveal>(targetA);
        cameras->DisplayPointOfInterest(other);
        const int before = c.level();
        log.clear();
        c.increase(*player);
        EXPECT_EQ(c.level(), before + 1);
        // The looks are missing from this log on purpose: the skin, attachments and weapons may
        // not change before the camera has arrived to show them.
        EXPECT_EQ(log, c.events);
        EXPECT_EQ(other->cancels, c.cancelsOthers ? 1 : 0);
        log.clear();
        // This matters for AI power, whose reveal is still waiting behind the other one and could
        // not arrive without it.
        other->release = true;
        RunToArrival();
        EXPECT_EQ(log, c.arrival);
        Frames(300);  // the 3 s stay
        // The next row needs an idle camera for its own other reveal, so a reveal still running
        // ends the test here.
        ASSERT_FALSE(cameras->IsRevealing());
    }
}

TEST_F(PlayerTest, EvolutionCountsTheNewPerksAndRefillsHealthToTheNewMaximum) {
    MakePlayer();
    InitPlayer();
    player->TakeDamage(AttackInfo(60, nullptr));
    // 100 less 60 leaves 40, so the later 130 can come only from a refill: adding the 30 gained
    // would give 70.
    ASSERT_EQ(player->CurrentHealth(), 40);
    player->IncreaseEvolution();
    EXPECT_EQ(player->MaxHealth(), 130);
    EXPECT_EQ(player->CurrentHealth(), 130);
    EXPECT_EQ(player->Stats()->StatLevel(AgentStatsType::Health), 1);
    // Damage is entry 1 and counts from evolution 3. At evolution 2 only entry 0 lies below the
    // current one.
    EXPECT_EQ(player->Stats()->StatLevel(AgentStatsType::Damage), 0);
}

TEST_F(PlayerTest, EveryEvolutionBelowTheCurrentOneAddsThePerksItLists) {
    MakePlayer();
    // Init is not called: counting the stats needs just the save and the configs, so the component
    // is used on its own.
    PlayerStats& stats = *player->sceneObject().GetComponent<PlayerStats>();
    struct Case {
        int evolution;
        int health;
        int damage;
    };
    // Health at index 0, Damage at index 1 (and every index past the list).
    const std::vector<Case> cases = {{1, 0, 0}, {2, 1, 0}, {3, 1, 1}, {6, 1, 4}, {0, 0, 0}, {INT_MAX, 1, INT_MAX - 2}};
    // Evolution n counts entries 0 to n - 2. For 6 that is entries 0 to 4: one Health and four
    // Damage, since entry 1 repeats past the end. Evolution 0 counts none. INT_MAX gives INT_MAX -
    // 2 Damage, so the repeated part has to be computed without overflow and not stepped through
    // one by one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.evolution);
        Player::PlayerSave()->SetEvolution(c.evolution);
        // The levels are counted afresh each time. After evolution 6 the row for 0 must read zero
        // again, so nothing may be carried over.
        stats.UpdatePlayerStats();
        EXPECT_EQ(stats.StatLevel(AgentStatsType::Health), c.health);
        EXPECT_EQ(stats.StatLevel(AgentStatsType::Damage), c.damage);
        // Values read at the perk level clamped into the authored list.
        EXPECT_EQ(stats.GetValueInt(AgentStatsType::Health, 0), c.health == 0 ? 100 : 130);
        // Reading 5 levels further runs past the authored values and stays on the last one, 130,
        // even without a perk.
        EXPECT_EQ(stats.GetValueInt(AgentStatsType::Health, 5), 130);
        EXPECT_EQ(stats.GetValueInt(AgentStatsType::Damage, 0), 0);  // not authored
    }
}

TEST_F(PlayerTest, AnUpgradeThatNoRevealWillShowStillRefreshesTheLooks) {
    MakeRecordedPlayer();
    InitPlayer();
    UseCameras();
    FollowEvents();
    // Here the looks come first and without animation, as no camera will show them. The events
    // after them are the same as for an upgrade with a reveal.
    const Log gear = {"attachments gear", "weapons", "gear power gained", "stat changed 2", "log state"};
    // Dropped: a hunt runs.
    HuntState::huntActive = true;
    log.clear();
    player->IncreaseGearPower();
    EXPECT_EQ(log, gear);
    HuntState::huntActive = false;
    // Cut before it arrived: the evolution's skin still changes, at once.
    log.clear();
    player->IncreaseEvolution();
    // This cuts the evolution's reveal before it arrives, which forces the pending skin change
    // through before the break power's own events.
    player->IncreaseBreakPower();
    EXPECT_EQ(log, (Log{"evolution gained", "stat changed 0", "log state", "skin evolve", "break power gained",
                        "stat changed 1", "log state"}));
    log.clear();
    RunToArrival();
    // The evolution's skin is not changed a second time: the arrival brings just the refresh of
    // the upgrade it belongs to.
    EXPECT_EQ(log, (Log{"action none", "reveal arrived", "attachments break animated"}));
    Frames(300);
    // Dead: none is queued.
    Kill();
    // Drops the notes of the death, so the log compared below holds the upgrade alone.
    log.clear();
    player->IncreaseGearPower();
    EXPECT_EQ(log, gear);
    EXPECT_FALSE(cameras->IsRevealing());
}

TEST_F(PlayerTest, ATeleportMovesThePlayerShowsTheEffectThereAndTurnsTheVisual) {
    MakePlayer();
    // Looked up while it is still a child, because Init detaches it from the player.
    engine::Transform* effect = player->transform().Find("TeleportEffect");
    ASSERT_NE(effect, nullptr);
    InitPlayer();
    ASSERT_EQ(effect->parent(), nullptr);  // detached at Init
    Tick();                                // the spine is ready from its first frame
    // The direction has a height of 2 on purpose, to show that it is ignored when the player is
    // turned.
    player->Teleport(engine::Vector3(0.0f, 0.0f, 10.0f), engine::Vector3(1.0f, 2.0f, 0.0f), true);
    EXPECT_EQ(player->transform().position(), engine::Vector3(0.0f, 0.0f, 10.0f));
    EXPECT_EQ(effect->position(), engine::Vector3(0.0f, 0.0f, 10.0f));
    EXPECT_TRUE(effect->sceneObject().activeSelf());
    // The player went from the origin to z = 10, so the effect faces +z. It follows the path and
    // not the direction passed in.
    EXPECT_NEAR(effect->forward().z, 1.0f, 1e-4f);  // along its way there
    // (1, 2, 0) loses its height and becomes (1, 0, 0), which keeps the player upright.
    EXPECT_EQ(player->MovementController()->TargetDirection(), engine::Vector3(1.0f, 0.0f, 0.0f));
}

TEST_F(PlayerTest, TwoTeleportsWithinASecondStillGiveTheTailAndSpineTheirMotionBack) {
    MakePlayer();
    InitPlayer();
    Tick();
    auto* tail = player->Visual()->sceneObject().GetComponent<engine::TailAnimator>();
    auto* spine = player->Visual()->sceneObject().GetComponent<engine::SpineAnimator>();
    // Two different values, neither of them 0 or 1, so each animator must get its own back rather
    // than a shared default.
    tail->MotionInfluence = 0.8f;
    spine->MotionInfluence = 0.6f;
    player->Teleport(engine::Vector3(1.0f, 0.0f, 0.0f), engine::Vector3(0.0f, 0.0f, 1.0f), false);
    // The influence is taken away for the jump, so the tail does not swing across the distance
    // covered.
    EXPECT_FLOAT_EQ(tail->MotionInfluence, 0.0f);
    EXPECT_EQ(spine->reposeCount(), 1);
    Frames(30);
    player->Teleport(engine::Vector3(2.0f, 0.0f, 0.0f), engine::Vector3(0.0f, 0.0f, 1.0f), false);
    // 30 and 45 make 75 frames since the first teleport, past its one second, but only 0.75 s
    // since the second.
    Frames(45);
    // The first restore was replaced; the second is still pending.
    EXPECT_FLOAT_EQ(tail->MotionInfluence, 0.0f);
    // Real time: a frozen game does not hold it back.
    engine::Time::SetTimeScale(0.0f);
    // 45 and 20 make 65 frames since the second teleport, just over its second.
    Frames(20);
    // At the second teleport the influence was already 0. Had that been remembered as the value to
    // restore, the tail would stay stiff from here on.
    EXPECT_FLOAT_EQ(tail->MotionInfluence, 0.8f);
    EXPECT_FLOAT_EQ(spine->MotionInfluence, 0.6f);
}

// No player is made here: squad power is worked out and announced by static functions.
TEST_F(PlayerTest, SquadPowerIsSavedAndAnnouncedOnlyWhenItChanges) {
    FollowEvents();
    Player::SquadPowerChanged.Add(this, [] { Note("squad power changed"); });
    // The computed power equals the saved one in a new game, so there is nothing to announce.
    Player::UpdateSquadPower();
    EXPECT_TRUE(log.empty());
    // A saved 7 differs from the 0 that is computed without a squad, so the next update has a
    // change to save and announce.
    Player::PlayerSave()->SetSquadPower(7);
    Player::UpdateSquadPower();
    EXPECT_EQ(log, (Log{"squad power changed", "stat changed 3", "log state"}));
    EXPECT_EQ(Player::SquadPower(), 0);
}

}  // namespace
}  // namespace vexa::test

namespace vexa::test {
namespace {

// The quests a claim may name, each standing for its own processor.
const Quest* QuestOfFakeProcessor(const QuestProcessor* processor) {
    // The test passes a quest's own address off as its processor and this turns it back. The
    // pointer is just a token: nothing may read a processor through it.
    return reinterpret_cast<const Quest*>(processor);
}

TEST_F(PlayerTest, AClaimedQuestThatHealsFillsALivingPlayersHealthAndNoOtherClaimDoes) {
    auto* quests = LoadAsset<QuestsDatabase>("assets/quests.json", R"({"type": "QuestsDatabase", "fields": {"_quests": [
        {"$type": "Quest", "_id": "plain"}, {"$type": "Quest", "_id": "healing", "_healPlayerOnComplete": true}]}})");
    ASSERT_NE(quests, nullptr);
    // The resolver has to be in place before the first claim, as it is what turns the claimed
    // processor into a quest.
    QuestEvents::SetQuestResolver(&QuestOfFakeProcessor);
    auto claim = [](const Quest* quest) {
        QuestEvents::QuestClaimed.Raise(reinterpret_cast<QuestProcessor*>(const_cast<Quest*>(quest)));
    };
    MakePlayer();
    InitPlayer();
    const int full = player->CurrentHealth();
    // The hit below takes 40, so the player needs more than that to survive it.
    ASSERT_GT(full, 40);

    player->TakeDamage(AttackInfo(40, nullptr));
    claim(quests->GetQuest("plain"));
    // A claim that resolves to no quest must be passed over and not read for its healing flag.
    claim(nullptr);
    EXPECT_EQ(player->CurrentHealth(), full - 40);
    claim(quests->GetQuest("healing"));
    EXPECT_EQ(player->CurrentHealth(), full);

    // The dead stay dead: reviving is the level's.
    Kill();
    // The same claim that healed a moment ago must now change nothing, so the heal has to check
    // for life first.
    claim(quests->GetQuest("healing"));
    EXPECT_FALSE(player->IsAlive());
}

}  // namespace
}  // namespace vexa::test
