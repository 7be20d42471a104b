// The player's shooting: which target the guns pick, the rhythm of the primary and the secondary gun, the attack
// delay and cancelling, the sphere that unfolds the guns, the range ring with its camera request, and the rocket gun.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "framework/core/GameTime.h"
#include "framework/core/PoolSystem.h"
#include "framework/save/Save.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/player/PlayerBaseWeapon.h"
#include "game/actors/player/PlayerIdleAction.h"
#include "game/actors/player/PlayerRangeIndicator.h"
#include "game/actors/player/PlayerRocketWeapon.h"
#include "game/actors/player/PlayerShootAction.h"
#include "game/actors/player/PlayerWeaponsInitializer.h"
#include "game/actors/projectiles/Projectile.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/actors/targets/ShootableTarget.h"
#include "game/actors/targets/Target.h"
#include "game/core/config/GameResources.h"
#include "game/core/level/HuntState.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/tweens/DashedLineRenderer.h"
#include "tests/game/actors/player/PlayerTesting.h"
#include "tests/game/core/level/TestLevel.h"

namespace vexa::test {
namespace {

// Every committed shot, by the gun's object name, in order.
std::string shotLog;

// A gun that writes its name into the log at the commit point.
class ShotLoggingGun : public PlayerBaseWeapon {
public:
    static void Reflect(engine::TypeBuilder<ShotLoggingGun>& t) { t.Base<PlayerBaseWeapon>(); }

protected:
    void CommitWeaponAttack() override { shotLog += sceneObject().name(); }
};
const engine::TypeRegistrar<ShotLoggingGun> gunRegistrar("ShootingTestGun");

// A higher-priority action (a melee swing) that takes the turn while `busy` is set.
class SwingAction : public PlayerAction {
public:
    int Priority() const override { return 100; }
    void Init(Player&) override {}
    bool IsAvailable() override { return busy; }
    void Perform() override {}
    bool CanBeInterruptedByHigherPriorityAction() const override { return true; }
    static void Reflect(engine::TypeBuilder<SwingAction>& t) { t.Base<PlayerAction>(); }
    static inline bool busy = false;
};
const engine::TypeRegistrar<SwingAction> busyRegistrar("ShootingTestBusyAction");

class ShootingDummy : public Target {
public:
    int MaxHealth() const override { return 100; }
    static void Reflect(engine::TypeBuilder<ShootingDummy>& t) { t.Base<Target>(); }
};
const engine::TypeRegistrar<ShootingDummy> dummyRegistrar("ShootingTestDummy");

// A gun under the player: `interval` primary shots per secondary, and for the primary "P" a half-second delay.
std::string Gun(int id, const char* name, int interval, bool clips) {
    const std::string i = std::to_string(id);
    const std::string animation = clips ? R"(, "_animation": {"object": )" + i + R"(, "component": "AnimationPlayer"},
          "_openAnimation": {"asset": "assets/anim/Open.json"}, "_closeAnimation": {"asset": "assets/anim/Close.json"})"
                                        : std::string();
    return R"(, {"id": )" + i + R"(, "name": ")" + name + R"(", "parent": 1, "components": [
        {"type": "AnimationPlayer"},
        {"type": "ShootingTestGun", "fields": {"_attacks": [{"asset": "assets/)" +
           name + R"(.json"}], "_weaponInterval": )" + std::to_string(interval) + animation + "}}]}";
}

class PlayerShootingTest : public PlayerFixture {
protected:
    static constexpr int EnemyLayer = 8;

    void SetUp() override {
        PlayerFixture::SetUp();
        shotLog.clear();
        SwingAction::busy = false;
        using namespace player_testing;
        Write("assets/anim/open.json", Clip(0.5f));
        Write("assets/anim/close.json", Clip(0.5f));
        Write("assets/anim/Open.json", Single("open", 0.1f));
        Write("assets/anim/Close.json", Single("close", 0.1f));
        Write("assets/P.json", R"({"type": "RangedAttackData", "fields": {"_attackRange": 6, "_delay": 0.5}})");
        Write("assets/S.json", R"({"type": "RangedAttackData", "fields": {"_attackRange": 6, "_delay": 0.5}})");
        Write("assets/R.json", R"({"type": "RangedAttackData", "fields": {"_attackRange": 6, "_delay": 0,
            "_projectileType": "Arrow", "_damageMultiplier": 2}})");
        Write("templates/bullet.json",
              R"({"objects": [{"id": 1, "name": "Bullet", "components": [{"type": "Projectile"}]}]})");
        Write("assets/templates.json", R"({"type": "TemplatesDatabase", "fields": {
            "_projectiles": {"Arrow": {"template": "templates/bullet.json"}}}})");
        auto* resources = LoadAsset<GameResources>("assets/resources.json", R"({"type": "GameResources", "fields": {
            "_templatesDatabase": {"asset": "assets/templates.json"}}})");
        ASSERT_NE(resources, nullptr);
        ConfigServices& services = StartGameServices(resources);
        cameras = engine::SceneObject::Create("Cameras")->AddComponent<CameraManager>();
        level = engine::SceneObject::Create("Level")->AddComponent<TestLevel>();
        level->cameras = engine::Ref<CameraManager>(cameras);
        services.level = level;
    }
    void TearDown() override {
        SwingAction::busy = false;
        PlayerFixture::TearDown();
    }

    // The shoot action with guns P (primary, three shots per secondary) and S (secondary), the unfolding sphere (one
    // unit wider than the reach) and the range ring; `clips` gives P and S half-second unfold and fold clips.
    Player* MakeShooter(int gearPower, bool clips = false) {
        Player::PlayerSave()->SetGearPower(gearPower);
        const std::string components = R"(, {"type": "PlayerShootAction", "fields": {
              "_playerWeaponsInitializer": {"object": 30, "component": "PlayerWeaponsInitializer"},
              "_playerRangeIndicator": {"object": 31, "component": "PlayerRangeIndicator"},
              "_targetLayers": 256,
              "_primaryWeapon": {"object": 10, "component": "ShootingTestGun"},
              "_secondaryWeapon": {"object": 20, "component": "ShootingTestGun"}}},
            {"type": "ShootingTestBusyAction"})";
        const std::string spheres = R"(,
            {"id": 30, "name": "GunsReach", "parent": 1, "components": [
              {"type": "SphereCollider", "fields": {"isTrigger": true}},
              {"type": "PlayerWeaponsInitializer", "fields": {"_trigger": {"object": 30, "component": "SphereCollider"},
                "_triggerAdditionalRadius": 1}}]},
            {"id": 31, "name": "RangeRing", "parent": 1, "components": [
              {"type": "SphereCollider", "fields": {"isTrigger": true}},
              {"type": "DashedLineRenderer", "fields": {"_drawType": "Circle"}},
              {"type": "PlayerRangeIndicator", "fields": {"_trigger": {"object": 31, "component": "SphereCollider"},
                "_rangeLines": {"object": 31, "component": "DashedLineRenderer"}, "_fadeDuration": 0.2,
                "_activeColor": {"r": 1, "g": 0, "b": 0, "a": 1}, "_inactiveColor": {"r": 1, "g": 0, "b": 0, "a": 0}}}]})";
        if (MakePlayer(75, components, Gun(10, "P", 3, clips) + Gun(20, "S", 1, clips) + spheres) == nullptr)
            return nullptr;
        InitPlayer();
        return player;
    }
    PlayerShootAction* Action() const { return player->GetComponent<PlayerShootAction>(); }
    PlayerBaseWeapon* Primary() const { return Action()->PrimaryWeapon(); }
    PlayerBaseWeapon* Secondary() const { return Action()->SecondaryWeapon(); }
    PlayerWeaponsInitializer* Initializer() const {
        return player->sceneObject().GetComponentInChildren<PlayerWeaponsInitializer>(true);
    }
    PlayerRangeIndicator* Indicator() const {
        return player->sceneObject().GetComponentInChildren<PlayerRangeIndicator>(true);
    }

    // A live shootable target on the enemy layer: a unit box at the position (its centre half a unit up).
    ShootableTarget* MakeTarget(engine::Vector3 position, bool secondaryAllowed = true,
                                const char* priority = "Medium") {
        // One file per kind of target: templates are cached by path.
        const std::string path =
            std::string("templates/target-") + priority + (secondaryAllowed ? "-secondary" : "") + ".json";
        Write(path, std::string(R"({"objects": [{"id": 1, "name": "Target", "layer": 8,
            "components": [{"type": "BoxCollider", "fields": {"center": {"x": 0, "y": 0.5, "z": 0}}},
            {"type": "ShootingTestDummy", "fields": {"_priority": ")") +
                        priority + R"(", "_collider": {"object": 1, "component": "BoxCollider"}}},
            {"type": "ShootableTarget", "fields": {"_target": {"object": 1, "component": "ShootingTestDummy"},
              "_canBeShootBySecondaryWeapons": )" +
                        (secondaryAllowed ? "true" : "false") + "}}]}]}");
        auto loaded = engine::Assets::LoadTemplate(path);
        EXPECT_TRUE(loaded) << loaded.error().message;
        if (!loaded) return nullptr;
        engine::SceneObject* object = engine::Instantiate(**loaded);
        object->transform().SetPosition(position);
        auto* dummy = object->GetComponent<ShootingDummy>();
        dummy->InitHealth();
        dummy->ToggleActive(true);
        return object->GetComponent<ShootableTarget>();
    }
    // A wall on the layer given, a unit box at the position.
    void MakeWall(engine::Vector3 position, int layer) {
        engine::SceneObject* wall = engine::SceneObject::Create("Wall");
        wall->SetLayer(layer);
        wall->transform().SetPosition(position);
        wall->AddComponent<engine::BoxCollider>()->SetCenter(engine::Vector3(0, 0.5f, 0));
    }
    // Frames of the game clock too: the attack delays run on it (the scene manager drives it in the game).
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            GameTime::ProgressTime(Frame);
            Frames(1);
        }
    }
    static void Kill(ShootableTarget* target) { target->Target()->TakeDamage(AttackInfo(1000, nullptr)); }
    float RingAlpha() const {
        auto* ring = Indicator()->GetComponent<DashedLineRenderer>();
        return ring->materialInstance() != nullptr ? ring->materialInstance()->color().a : -1.0f;
    }

    CameraManager* cameras = nullptr;
    TestLevel* level = nullptr;
};

TEST_F(PlayerShootingTest, WithoutGearPowerTheGunsNeverShootWhateverIsInRange) {
    ASSERT_NE(MakeShooter(0), nullptr);
    MakeTarget(engine::Vector3(0, 0, 3));
    Primary()->OpenWeapon();
    Secondary()->OpenWeapon();
    Run(120);
    EXPECT_FALSE(Action()->IsAvailable());
    EXPECT_EQ(shotLog, "");
    EXPECT_NE(player->GetCurrentAction(), Action());
}

TEST_F(PlayerShootingTest, TheTargetOfHighestPriorityThenTheNearestToItsSurfaceIsChosen) {
    struct Case {
        const char* name;
        engine::Vector3 first;
        const char* firstPriority;
        engine::Vector3 second;
        const char* secondPriority;
        int chosen;  // 0 the first, 1 the second, -1 none
    };
    const Case cases[] = {
        {"equal priorities: the nearer", {0, 0, 5}, "Medium", {3, 0, 0}, "Medium", 1},
        {"a high one before a nearer medium one", {0, 0, 5}, "High", {2, 0, 0}, "Medium", 0},
        {"a low one after a farther medium one", {0, 0, 2}, "Low", {4, 0, 0}, "Medium", 1},
        {"beyond the reach of 6 + the player's radius", {0, 0, 9}, "High", {-9, 0, 0}, "Medium", -1},
    };
    ASSERT_NE(MakeShooter(1), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShootableTarget* first = MakeTarget(c.first, true, c.firstPriority);
        ShootableTarget* second = MakeTarget(c.second, true, c.secondPriority);
        Run(2);
        const ShootableTarget* expected = c.chosen == 0 ? first : c.chosen == 1 ? second : nullptr;
        EXPECT_EQ(Action()->IsAvailable(), expected != nullptr);
        EXPECT_EQ(Action()->ChosenTarget(), expected);
        engine::Object::Destroy(&first->sceneObject());
        engine::Object::Destroy(&second->sceneObject());
        Run(2);
    }
}

TEST_F(PlayerShootingTest, ATargetBehindAWallOrABreakableIsSkippedAndOnlyOneInClearSightIsShot) {
    ASSERT_NE(MakeShooter(1), nullptr);
    ShootableTarget* behindWall = MakeTarget(engine::Vector3(0, 0, 3));
    MakeWall(engine::Vector3(0, 0, 1.5f), 10);
    ShootableTarget* behindCrate = MakeTarget(engine::Vector3(3, 0, 0));
    MakeWall(engine::Vector3(1.5f, 0, 0), 13);
    Run(2);
    EXPECT_FALSE(Action()->IsAvailable());
    EXPECT_EQ(shotLog, "");

    // Something on a layer the guns see through does not block; the target behind it is shot.
    MakeWall(engine::Vector3(-1.5f, 0, 0), 4);
    ShootableTarget* clear = MakeTarget(engine::Vector3(-3, 0, 0));
    Primary()->OpenWeapon();
    Run(2);
    EXPECT_EQ(Action()->ChosenTarget(), clear);
    EXPECT_EQ(shotLog.substr(0, 1), "P");
    EXPECT_NE(Action()->ChosenTarget(), behindWall);
    EXPECT_NE(Action()->ChosenTarget(), behindCrate);
}

TEST_F(PlayerShootingTest, AtGearPowerTwoThePrimaryFiresItsIntervalThenTheSecondaryOnceEachAttackDelayApart) {
    ASSERT_NE(MakeShooter(2), nullptr);
    MakeTarget(engine::Vector3(0, 0, 3));
    Primary()->OpenWeapon();
    Secondary()->OpenWeapon();
    Run(1);
    EXPECT_EQ(shotLog, "P");
    Run(14);  // the half-second delay after the shot has not passed
    EXPECT_EQ(shotLog, "P");
    Run(4 * 30);
    EXPECT_EQ(shotLog, "PPPSP");
    EXPECT_EQ(Action()->AttackIndex(), 5);
    Run(3 * 30);
    EXPECT_EQ(shotLog, "PPPSPPPS");
}

TEST_F(PlayerShootingTest, ATargetThatRefusesSecondaryGunsGetsOnlyPrimaryShotsAndTheSecondaryWaitsItsTurn) {
    ASSERT_NE(MakeShooter(2), nullptr);
    ShootableTarget* armoured = MakeTarget(engine::Vector3(0, 0, 3), false);
    Primary()->OpenWeapon();
    Secondary()->OpenWeapon();
    Run(5 * 30 + 10);
    EXPECT_EQ(shotLog, "PPPPPP");
    EXPECT_LE(Action()->ShotsTillSecondaryWeapon(), 0);

    // The next target that allows it gets the secondary at once.
    engine::Object::Destroy(&armoured->sceneObject());
    MakeTarget(engine::Vector3(0, 0, 3), true);
    Run(30);
    EXPECT_EQ(shotLog.back(), 'S');
    EXPECT_EQ(Action()->ShotsTillSecondaryWeapon(), 3);
}

TEST_F(PlayerShootingTest, NothingFiresAtGearPowerTwoWhileOneGunStillUnfolds) {
    ASSERT_NE(MakeShooter(2, true), nullptr);
    MakeTarget(engine::Vector3(0, 0, 3));
    // The sphere unfolds both guns; half a second later they are ready.
    Run(20);
    EXPECT_TRUE(Primary()->IsOpen());
    EXPECT_TRUE(Secondary()->IsOpen());
    EXPECT_FALSE(Primary()->IsWeaponReady());
    EXPECT_EQ(shotLog, "");
    EXPECT_EQ(player->GetCurrentAction(), Action());
    Run(20);
    EXPECT_EQ(shotLog, "P");

    // At gear power one the primary does not wait for the secondary.
    Player::PlayerSave()->SetGearPower(1);
    Secondary()->CloseWeapon();
    Run(40);
    EXPECT_FALSE(Secondary()->IsWeaponReady());
    EXPECT_EQ(shotLog.find('S'), std::string::npos);
    EXPECT_GE(shotLog.size(), 2u);
}

TEST_F(PlayerShootingTest, CancellingStartsTheNextShotAfreshButKeepsTheCountTillTheSecondary) {
    ASSERT_NE(MakeShooter(2), nullptr);
    MakeTarget(engine::Vector3(0, 0, 3));
    Primary()->OpenWeapon();
    Secondary()->OpenWeapon();
    Run(31);
    ASSERT_EQ(shotLog, "PP");
    ASSERT_EQ(Action()->ShotsTillSecondaryWeapon(), 1);
    // A higher-priority action takes the turn: the shoot action is cancelled.
    SwingAction::busy = true;
    Run(1);
    EXPECT_EQ(Action()->AttackIndex(), 0);
    EXPECT_FALSE(Action()->IsAttacking());
    EXPECT_EQ(Action()->ShotsTillSecondaryWeapon(), 1);
    // Back to shooting at once, without waiting out the delay of the last shot: one primary, then the secondary.
    SwingAction::busy = false;
    Run(1);
    EXPECT_EQ(shotLog, "PPP");
    Run(35);
    EXPECT_EQ(shotLog, "PPPS");
}

TEST_F(PlayerShootingTest, TheSphereUnfoldsThePrimaryBeforeTheTargetIsInReachAndBothGunsOnlyAtGearPowerTwo) {
    struct Case {
        int gearPower;
        bool primaryOpen;
        bool secondaryOpen;
    };
    const Case cases[] = {{1, true, false}, {2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("gear power " + std::to_string(c.gearPower));
        ASSERT_NE(MakeShooter(c.gearPower, true), nullptr);
        // Reach 6 + the controller's radius; the sphere one more unit.
        ShootableTarget* target = MakeTarget(engine::Vector3(0, 0, 7.2f));
        Run(2);
        EXPECT_FALSE(Action()->IsAvailable());
        EXPECT_EQ(Initializer()->TrackedCount(), 1);
        EXPECT_EQ(Primary()->IsOpen(), c.primaryOpen);
        EXPECT_EQ(Secondary()->IsOpen(), c.secondaryOpen);
        // Its death folds them again.
        Kill(target);
        Run(40);
        EXPECT_EQ(Initializer()->TrackedCount(), 0);
        EXPECT_FALSE(Primary()->IsOpen());
        EXPECT_FALSE(Primary()->IsWeaponReady());
        engine::Object::Destroy(&target->sceneObject());
        engine::Object::Destroy(&player->sceneObject());
        Run(1);
    }
}

TEST_F(PlayerShootingTest, ThePlayersDeathAndLeavingTheHuntEmptyBothListsUntilTargetsEnterAgain) {
    ASSERT_NE(MakeShooter(1), nullptr);
    ShootableTarget* target = MakeTarget(engine::Vector3(0, 0, 3));
    Run(2);
    ASSERT_EQ(Initializer()->TrackedCount(), 1);
    ASSERT_EQ(Indicator()->TrackedCount(), 1);
    player->TakeDamage(AttackInfo(1000, nullptr));
    EXPECT_EQ(Initializer()->TrackedCount(), 0);
    EXPECT_EQ(Indicator()->TrackedCount(), 0);
    Run(2);
    EXPECT_FALSE(Indicator()->IsShown());

    // The target walks out and in again: it is tracked anew.
    target->transform().SetPosition(engine::Vector3(0, 0, 30));
    Run(2);
    target->transform().SetPosition(engine::Vector3(0, 0, 3));
    Run(2);
    EXPECT_EQ(Initializer()->TrackedCount(), 1);
    EXPECT_EQ(Indicator()->TrackedCount(), 1);
    HuntState::HuntExited.Raise();
    EXPECT_EQ(Initializer()->TrackedCount(), 0);
    EXPECT_EQ(Indicator()->TrackedCount(), 0);
}

TEST_F(PlayerShootingTest, TheRingLightsAndTheCameraWidensOnlyWhileThePlayerStandsWalksOrShoots) {
    ASSERT_NE(MakeShooter(1), nullptr);
    EXPECT_FLOAT_EQ(RingAlpha(), 0.0f);
    Run(30);
    EXPECT_FALSE(Indicator()->IsShown());
    EXPECT_FLOAT_EQ(cameras->CameraSettings().fovOffset, 0.0f);

    MakeTarget(engine::Vector3(0, 0, 3));
    Run(60);
    EXPECT_EQ(player->GetCurrentAction(), Action());
    EXPECT_TRUE(Indicator()->IsShown());
    EXPECT_FLOAT_EQ(cameras->CameraSettings().fovOffset, 20.0f);
    EXPECT_GT(RingAlpha(), 0.9f);

    // A melee swing: the ring fades and the request goes.
    SwingAction::busy = true;
    Run(60);
    EXPECT_FALSE(Indicator()->IsShown());
    EXPECT_FLOAT_EQ(cameras->CameraSettings().fovOffset, 0.0f);
    EXPECT_LT(RingAlpha(), 0.1f);

    // No action at all (the player walks) or idling counts as standing by the guns.
    player->ToggleActive(false);  // the player stops choosing, so only the raised action counts
    PlayerAction* idle = player->GetComponent<PlayerIdleAction>();
    PlayerAction* busy = player->GetComponent<SwingAction>();
    const std::pair<PlayerAction*, bool> actions[] = {{nullptr, true}, {busy, false}, {idle, true}, {Action(), true}};
    for (const auto& [action, shown] : actions) {
        Player::ActionChanged.Raise(action);
        EXPECT_EQ(Indicator()->IsShown(), shown);
        EXPECT_FLOAT_EQ(cameras->CameraSettings().fovOffset, shown ? 20.0f : 0.0f);
    }
}

TEST_F(PlayerShootingTest, TheTriggersSeeOnlyTheTargetLayersAndTakeTheGunsReach) {
    ASSERT_NE(MakeShooter(1), nullptr);
    auto* reach = Initializer()->GetComponent<engine::SphereCollider>();
    auto* ring = Indicator()->GetComponent<engine::SphereCollider>();
    const float range = Action()->GetAttackRange();
    EXPECT_GT(range, 6.0f);
    EXPECT_FLOAT_EQ(reach->radius(), range + 1.0f);
    EXPECT_FLOAT_EQ(ring->radius(), range);
    EXPECT_FLOAT_EQ(Indicator()->GetComponent<DashedLineRenderer>()->_radius, range);
    for (auto* trigger : {reach, ring}) {
        EXPECT_FALSE(trigger->excludeLayers().Contains(EnemyLayer));
        EXPECT_TRUE(trigger->excludeLayers().Contains(6));
        EXPECT_TRUE(trigger->excludeLayers().Contains(13));
    }
    // A dead target entering is tracked by the unfolding sphere only.
    ShootableTarget* dead = MakeTarget(engine::Vector3(0, 0, 30));
    Kill(dead);
    dead->Target()->ToggleActive(true);
    dead->transform().SetPosition(engine::Vector3(0, 0, 3));
    Run(2);
    EXPECT_EQ(Initializer()->TrackedCount(), 1);
    EXPECT_EQ(Indicator()->TrackedCount(), 0);
}

// The gear power comes back from the stored player record: a new start carries the guns and shoots.
TEST_F(PlayerShootingTest, ANewStartShootsWithTheGearPowerTheStoredRecordHolds) {
    ASSERT_TRUE(engine::Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>()));
    Save::ResetSave();
    Player::PlayerSave()->SetGearPower(2);
    ASSERT_TRUE(Save::Instance().ForceSaveToDisk());
    Save::ResetSave();
    ASSERT_EQ(Player::GearPower(), 2);
    ASSERT_NE(MakeShooter(Player::GearPower()), nullptr);
    MakeTarget(engine::Vector3(0, 0, 3));
    Run(4 * 30 + 15);
    EXPECT_EQ(shotLog, "PPPSP");
}

// A player who started without guns gets spheres of his body's size; the first gun of a gear power level-up must
// widen them to its reach, or nothing would unfold the guns or light the ring until the next start.
TEST_F(PlayerShootingTest, TheFirstGunInstalledAfterTheStartWidensTheSpheresToItsReach) {
    ASSERT_NE(MakeShooter(0), nullptr);
    PlayerBaseWeapon* gun = Primary();
    Action()->SetPrimaryWeapon(nullptr);
    auto* reach = Initializer()->GetComponent<engine::SphereCollider>();
    auto* ring = Indicator()->GetComponent<engine::SphereCollider>();
    const float body = Action()->GetAttackRange();
    EXPECT_LT(body, 1.0f);
    EXPECT_FLOAT_EQ(ring->radius(), body);

    Player::PlayerSave()->SetGearPower(1);
    Action()->SetPrimaryWeapon(gun);
    EXPECT_FLOAT_EQ(Action()->GetAttackRange(), body + 6.0f);
    EXPECT_FLOAT_EQ(reach->radius(), body + 7.0f);
    EXPECT_FLOAT_EQ(ring->radius(), body + 6.0f);
    MakeTarget(engine::Vector3(0, 0, 4));
    Run(2);
    EXPECT_TRUE(Primary()->IsOpen());
    EXPECT_TRUE(Indicator()->IsShown());
}

// The rocket gun launches from its muzzle at the target's collider centre, for the gear power's damage.
TEST_F(PlayerShootingTest, TheRocketGunFiresOneProjectileFromItsMuzzleWithTheGearPowersDamage) {
    Player::PlayerSave()->SetGearPower(3);
    const std::string components = R"(, {"type": "PlayerShootAction", "fields": {"_targetLayers": 256,
        "_primaryWeapon": {"object": 10, "component": "PlayerRocketWeapon"}}})";
    const std::string rocket = R"(, {"id": 10, "name": "Rocket", "parent": 1, "components": [
        {"type": "PlayerRocketWeapon", "fields": {"_attacks": [{"asset": "assets/R.json"}],
          "_shootSpot": {"object": 11}}}]},
        {"id": 11, "name": "Muzzle", "parent": 10, "transform": {"position": [0, 2, 0.5]}})";
    ASSERT_NE(MakePlayer(75, components, rocket), nullptr);
    InitPlayer();
    MakeTarget(engine::Vector3(0, 0, 4));
    Primary()->OpenWeapon();
    Run(1);
    std::vector<Projectile*> flying;
    for (engine::SceneObject* root : engine::SceneManager::GetActiveScene()->GetRootObjects())
        for (Projectile* p : root->GetComponentsInChildren<Projectile>(false))
            flying.push_back(p);
    ASSERT_EQ(flying.size(), 1u);
    Projectile* shot = flying[0];
    EXPECT_NEAR(shot->transform().position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(shot->transform().position().z, 0.5f, 1e-4f);
    EXPECT_EQ(shot->TargetPoint(), engine::Vector3(0, 0.5f, 4));
    ASSERT_TRUE(shot->GetAttackInfo().has_value());
    EXPECT_EQ(shot->GetAttackInfo()->Damage(), PlayerRocketWeapon::GetBaseDamage());
    EXPECT_EQ(PlayerRocketWeapon::GetBaseDamage(), Remote::GetDamageToShootableForLevel(2));
    EXPECT_FLOAT_EQ(shot->GetAttackInfo()->DamageMultiplier(), 2.0f);
}

}  // namespace
}  // namespace vexa::test
