// The player's close-range actions on breakables: the damage each hit deals (break power, multipliers, rounding,
// saturation, a crate of several colliders), the hits of a clip's timed points, the arc with its edge rays, the
// feedback hit on a crate still too strong, and what cancelling leaves.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/core/GameTime.h"
#include "game/actors/attacks/AttackData.h"
#include "game/actors/breakables/BreakableObject.h"
#include "game/actors/player/PlayerBreakAction.h"
#include "game/actors/player/PlayerCantBreakAction.h"
#include "game/actors/player/PlayerFlamethrowerAction.h"
#include "game/actors/player/PlayerMovementController.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/actors/targets/BurnableTarget.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/PlayerSave.h"
#include "tests/game/actors/player/PlayerTesting.h"

namespace vexa::test {
namespace {

class PlayerAttackActionsTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Write("assets/anim/swing.json", player_testing::Clip(0.5f));
        Write("assets/anim/Swing.json", player_testing::Single("swing", 0.1f));
        Write("assets/anim/Shrug.json", player_testing::Single("wave", 0.1f));
    }

    // The player at the origin facing +z with a break action of one attack (the clip's timed points and the
    // multiplier as given) and the can't-break feedback, and one crate per entry of `crates`.
    void Start(const std::string& crates, const std::string& delays = "[]", float multiplier = 1.0f) {
        // A fresh asset each time: a loaded asset stays cached under its path.
        const std::string attack = "assets/Break" + std::to_string(++_starts) + ".json";
        Write(attack, R"({"type": "AttackData", "fields": {"_animation": {"asset": "assets/anim/Swing.json"},
            "_attackRange": 1, "_delay": 1, "_finalizeAttackDelayNormalized": 0.3, "_damageMultiplier": )" +
                          std::to_string(multiplier) + R"(, "_attackDelaysNormalized": )" + delays + "}}");
        MakePlayer(75, R"(, {"type": "PlayerBreakAction"},
            {"type": "PlayerCantBreakAction", "fields": {"_cantBreakAnim": {"asset": "assets/anim/Shrug.json"}}})");
        ASSERT_NE(player, nullptr);
        auto loaded = engine::Assets::Load<AttackData>(attack);
        ASSERT_TRUE(loaded) << loaded.error().message;
        for (AbstractPlayerAttackAction* action : player->sceneObject().GetComponents<AbstractPlayerAttackAction>())
            action->SetAttacks({engine::Ref<AttackData>(*loaded)});
        InitPlayer();
        auto op = LoadScene("Yard", R"({"objects": [)" + crates + "]}");
        ASSERT_FALSE(op->failed()) << op->error();
        for (engine::SceneObject* root : op->scene()->GetRootObjects()) {
            BreakableObject* crate = root->GetComponent<BreakableObject>();
            hits.emplace_back();
            std::vector<int>* noted = &hits.back();
            crate->DamageReceived.Add(this, [noted](const IAttackInfoProvider& a) { noted->push_back(a.Damage()); });
            crates_.push_back(crate);
        }
        breakAction = player->GetComponent<PlayerBreakAction>();
        cantBreak = player->GetComponent<PlayerCantBreakAction>();
    }

    // A crate on the breakables' layer: a box of `size` at (x, 0, z), with more boxes on the same object when
    // `colliders` > 1, and the fields given.
    static std::string Crate(int id, float x, float z, float size = 1.0f, const std::string& fields = "",
                             int colliders = 1) {
        const std::string box = R"({"type": "BoxCollider", "fields": {"size": {"x": )" + std::to_string(size) +
                                R"(, "y": 1, "z": )" + std::to_string(size) + "}}}";
        std::string components = box;
        for (int i = 1; i < colliders; ++i)
            components += ", " + box;
        return R"({"id": )" + std::to_string(id) + R"(, "name": "Crate)" + std::to_string(id) +
               R"(", "layer": 13, "transform": {"position": [)" + std::to_string(x) + ", 0, " + std::to_string(z) +
               R"(]}, "components": [)" + components +
               R"(, {"type": "BreakableObject", "fields": {"_collider": {"object": )" + std::to_string(id) +
               R"(, "component": "BoxCollider"})" + (fields.empty() ? "" : ", " + fields) + "}}]}";
    }
    // Frames of the game clock too (the cool-downs run on it; the scene manager drives it in the game).
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            GameTime::ProgressTime(Frame);
            Frames(1);
        }
    }
    static void SetBreakPower(int level) { Save::Instance().GetData<PlayerSave>()->SetBreakPower(level); }

    std::vector<BreakableObject*> crates_;
    std::deque<std::vector<int>> hits;  // per crate, the damage of each hit it was told of
    PlayerBreakAction* breakAction = nullptr;
    PlayerCantBreakAction* cantBreak = nullptr;

private:
    int _starts = 0;
};

TEST_F(PlayerAttackActionsTest, EachAttackHitsACrateOnceWithTheDamageOfTheBreakPowerAndItsMultipliers) {
    struct Case {
        const char* name;
        const char* damageTable;
        int breakPower;
        float attackMultiplier;
        int breakMultiplier;
        int colliders;
        int healthLeft;
    } cases[] = {
        {"level 1", "10,20", 1, 1.0f, 3, 1, 95 - 30},
        {"level 2", "10,20", 2, 1.0f, 3, 1, 95 - 60},
        {"past the table", "10,20", 7, 1.0f, 3, 1, 95 - 60},
        {"attack multiplier", "10,20", 1, 1.5f, 3, 1, 95 - 45},
        {"half rounds to even, down", "5", 1, 0.5f, 1, 1, 95 - 2},
        {"half rounds to even, up", "7", 1, 0.5f, 1, 1, 95 - 4},
        {"the largest hit saturates", "2147483647", 1, 2.0f, 3, 1, 0},
        {"three colliders, one hit", "10", 1, 1.0f, 3, 3, 95 - 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Remote::ResetForTests();
        Remote::Config().damageToBreakablePerBreakPowerLevel = c.damageTable;
        Remote::Config().breakPowerUpValue = c.breakMultiplier;
        SetBreakPower(c.breakPower);
        hits.clear();
        crates_.clear();
        Start(Crate(1, 0.0f, 1.2f, 1.0f, "", c.colliders), "[]", c.attackMultiplier);
        Run(24);  // 0.4 s: one clip, its hit at 0.15 s, then the cool-down
        EXPECT_EQ(crates_[0]->CurrentHealth(), c.healthLeft);
        EXPECT_EQ(hits[0].size(), 1u);
        engine::Object::Destroy(&player->sceneObject());
        engine::Object::Destroy(&crates_[0]->sceneObject());
        Frames(1);
    }
}

TEST_F(PlayerAttackActionsTest, EveryTimedPointOfTheClipHitsEveryCrateStillThereAndTheDeadAreSkipped) {
    Remote::Config().damageToBreakablePerBreakPowerLevel = "10";
    Remote::Config().breakPowerUpValue = 3;
    // Two points before the finalize point: three hits a clip. The weak crate dies at the first.
    Start(Crate(1, -0.4f, 1.2f, 0.6f) + ", " +
              Crate(2, 0.4f, 1.2f, 0.6f, R"("_overrideMaxHealth": true, "_maxHealth": 20)"),
          "[0.1, 0.2]");
    Run(24);
    EXPECT_EQ(hits[0], (std::vector<int>{10, 10, 10}));
    EXPECT_EQ(crates_[0]->CurrentHealth(), 95 - 90);
    EXPECT_EQ(hits[1], (std::vector<int>{10}));
    EXPECT_FALSE(crates_[1]->IsAlive());
}

TEST_F(PlayerAttackActionsTest, ACrateOutsideTheArcIsHitOnlyWhereAnEdgeOfTheArcCrossesIt) {
    struct Case {
        const char* name;
        float x, z, size;
        bool hit;
    } cases[] = {
        {"wide, centre outside, edge crosses", 1.2f, 0.8f, 1.6f, true},
        {"small, centre outside", 1.2f, 0.8f, 0.3f, false},
        {"behind", 0.0f, -1.2f, 0.6f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hits.clear();
        crates_.clear();
        // The player faces the crate straight ahead (the first in order); the second is beside or behind.
        Start(Crate(1, 0.0f, 1.2f, 0.6f) + ", " + Crate(2, c.x, c.z, c.size));
        Run(24);
        EXPECT_EQ(hits[0].size(), 1u);
        EXPECT_EQ(!hits[1].empty(), c.hit);
        engine::Object::Destroy(&player->sceneObject());
        for (BreakableObject* crate : crates_)
            engine::Object::Destroy(&crate->sceneObject());
        Frames(1);
    }
}

TEST_F(PlayerAttackActionsTest, ACrateTooStrongGetsOneFeedbackHitPerStop) {
    SetBreakPower(1);
    Start(Crate(1, 0.0f, 1.2f, 1.0f,
                R"("_attackRequirements": [{"$type": "BreakPowerRequirement", "requiredBreakPower": 3}])"));
    int clips = 0;
    player->AnimationEnqueued.Add(this, [&](Animation*) { ++clips; });
    Run(120);  // two seconds standing still
    EXPECT_EQ(hits[0], (std::vector<int>{0}));
    EXPECT_EQ(crates_[0]->CurrentHealth(), crates_[0]->MaxHealth());
    EXPECT_EQ(clips, 1);
    EXPECT_FALSE(cantBreak->CanAttack());
    // Moving and stopping again gives the next one.
    player->MovementController()->StartedMoving.Raise();
    Run(60);
    EXPECT_EQ(hits[0], (std::vector<int>{0, 0}));
    EXPECT_EQ(clips, 2);
}

TEST_F(PlayerAttackActionsTest, CancellingABreakClearsItsCoolDownAndAnnouncesItsEndOnce) {
    Start(Crate(1, 0.0f, 1.2f));
    int after = 0;
    int started = 0;
    breakAction->AfterBreakAction.Add(this, [&] { ++after; });
    breakAction->OnBreakAction.Add(this, [&] { ++started; });
    Run(24);
    ASSERT_EQ(hits[0].size(), 1u);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(after, 1);  // at the finalize point
    EXPECT_GT(breakAction->NextAttackAvailableTime(), 0.0f);
    breakAction->Cancel();
    EXPECT_EQ(after, 2);
    EXPECT_EQ(breakAction->NextAttackAvailableTime(), 0.0f);
    EXPECT_EQ(breakAction->AttackIndex(), 0);
    // The next selection step may break again at once.
    Run(12);
    EXPECT_EQ(hits[0].size(), 2u);
}

TEST_F(PlayerAttackActionsTest, TheFlamethrowerIsOfferedOnlyWithTheRedPowerAndABurnableInReach) {
    // A crate that burns (its burnable marker on the same collider), and one that does not.
    Start(R"({"id": 1, "name": "Burning", "layer": 13, "transform": {"position": [0, 0, 1.2]}, "components": [
        {"type": "BoxCollider"}, {"type": "BreakableObject", "fields": {"_collider": {"object": 1, "component": "BoxCollider"}}},
        {"type": "BurnableTarget", "fields": {"_target": {"object": 1, "component": "BreakableObject"}}}]})");
    auto* flames = player->sceneObject().AddComponent<PlayerFlamethrowerAction>();
    flames->SetAttacks(breakAction->Attacks());
    flames->Init(*player);
    struct Case {
        int red;
        bool burnable, available;
    } cases[] = {{0, true, false}, {1, true, true}, {3, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.red);
        Save::Instance().GetData<PlayerSave>()->SetAiPower(AiPowerType::Red, c.red);
        if (!c.burnable) engine::Object::Destroy(crates_[0]->sceneObject().GetComponent<BurnableTarget>());
        Frames(1);
        EXPECT_EQ(flames->IsAvailable(), c.available);
    }
}

}  // namespace
}  // namespace vexa::test
