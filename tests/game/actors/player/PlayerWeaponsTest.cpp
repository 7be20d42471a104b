// The player's guns: which set the gear power installs, unfolding and folding, and the double cannon's shots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/PoolSystem.h"
#include "game/actors/player/PlayerDoubleCannonWeapon.h"
#include "game/actors/player/PlayerShootAction.h"
#include "game/actors/player/PlayerWeaponSwitcher.h"
#include "game/actors/projectiles/Projectile.h"
#include "game/actors/targets/ShootableTarget.h"
#include "game/actors/targets/Target.h"
#include "game/core/config/GameResources.h"
#include "game/core/save/PlayerSave.h"
#include "tests/game/actors/player/PlayerTesting.h"

namespace vexa::test {
namespace {

// Counts the resets the guns ask of it after each shot.
class CountingShootAction : public PlayerShootAction {
public:
    // Replaces the inherited reset without calling it, so a shot's end shows up only as a higher
    // count.
    void ResetAttack() override { ++resets; }
    // Sets the inherited flag directly, with no gun or target involved, so that a test can see
    // whether unfolding or folding a gun clears it.
    void StartAttacking() { _isAttacking = true; }
    int resets = 0;
    static void Reflect(engine::TypeBuilder<CountingShootAction>& t) { t.Base<PlayerShootAction>(); }
};
// Runs during static initialisation, before any test, so the templates below can name this type in
// their JSON.
const engine::TypeRegistrar<CountingShootAction> actionRegistrar("CountingShootAction");

// A target with 100 health.
class Dummy : public Target {
public:
    int MaxHealth() const override { return 100; }
    static void Reflect(engine::TypeBuilder<Dummy>& t) { t.Base<Target>(); }
};
// The registered name differs from the class name, and templates must use the registered one.
const engine::TypeRegistrar<Dummy> dummyRegistrar("WeaponsTestDummy");

// A double cannon under the player, with muzzles 1 unit to each side.
std::string Gun(int id, const char* name) {
    // A gun takes three ids in a row: its own, then the left and the right muzzle. Gun(10, "A")
    // uses 10, 11 and 12, so the callers' steps of ten leave no overlap.
    const std::string i = std::to_string(id);
    const std::string left = std::to_string(id + 1);
    const std::string right = std::to_string(id + 2);
    // Opens with a comma because the text is appended to the object list of the player template.
    // Parent 1 puts the gun under the player's root, where GetComponentsInChildren finds it.
    return R"(, {"id": )" + i + R"(, "name": ")" + name + R"(", "parent": 1, "components": [
        {"type": "AnimationPlayer"},
        {"type": "PlayerDoubleCannonWeapon", "fields": {
          "_attacks": [{"asset": "assets/Shot.json"}, {"asset": "assets/HeavyShot.json"}],
          "_targetMovementController": {"object": 1, "component": "PlayerMovementController"},
          "_animation": {"object": )" +
           i + R"(, "component": "AnimationPlayer"},
          "_openAnimation": {"asset": "assets/anim/Open.json"}, "_closeAnimation": {"asset": "assets/anim/Close.json"},
          "_openIdleAnimation": {"asset": "assets/anim/Walk.json"},
          "_closeIdleAnimation": {"asset": "assets/anim/Walk.json"},
          "_leftCannon": {"object": )" +
           left + R"(}, "_rightCannon": {"object": )" + right + R"(}}}]},
      {"id": )" +
           left + R"(, "name": "Left", "parent": )" + i + R"(, "transform": {"position": [-1, 1, 0]}},
      {"id": )" +
           right + R"(, "name": "Right", "parent": )" + i + R"(, "transform": {"position": [1, 1, 0]}})";
}

// Adds to the player's world what guns need: clips to unfold, fold and shoot, two attacks, a
// projectile template and the game services with their pools. Tests then build an armed player
// with MakeArmedPlayer, or go straight to an unfolded gun with ReadyGun.
class PlayerWeaponsTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        using namespace player_testing;
        Write("assets/anim/open.json", Clip(0.5f));
        Write("assets/anim/close.json", Clip(0.5f));
        Write("assets/anim/shot.json", Clip(1.0f));
        Write("assets/anim/Open.json", Single("open", 0.1f));
        Write("assets/anim/Close.json", Single("close", 0.1f));
        Write("assets/anim/Shot.json", Single("shot", 0.1f));
        // The commit point is a fraction of the clip: 0.5 of the one-second shot clip is half a
        // second, or 30 frames. The frame counts in the shooting tests rest on this.
        Write("assets/Shot.json",
              R"({"type": "RangedAttackData", "fields": {"_animation": {"asset": "assets/anim/Shot.json"},
            "_finalizeAttackDelayNormalized": 0.5, "_damageMultiplier": 1.5, "_projectileType": "Arrow"}})");
        // Leaves out the damage multiplier, so the shot test expects 1.0 for it, and turns on the
        // landing visual. These two differences tell which attack was fired.
        Write("assets/HeavyShot.json",
              R"({"type": "RangedAttackData", "fields": {"_animation": {"asset": "assets/anim/Shot.json"},
            "_finalizeAttackDelayNormalized": 0.5, "_projectileType": "Arrow", "_showLandingVisual": true}})");
        Write("templates/bullet.json",
              R"({"objects": [{"id": 1, "name": "Bullet", "components": [{"type": "Projectile"}]}]})");
        // Arrow is the one projectile type with a template here. The pool test relies on Spit
        // having none.
        Write("assets/templates.json", R"({"type": "TemplatesDatabase", "fields": {
            "_projectiles": {"Arrow": {"template": "templates/bullet.json"}}}})");
        auto* resources = LoadAsset<GameResources>("assets/resources.json", R"({"type": "GameResources", "fields": {
            "_templatesDatabase": {"asset": "assets/templates.json"}}})");
        ASSERT_NE(resources, nullptr);
        // Must come after the assets above are written, as the services start from the resources
        // that refer to them.
        pools = StartGameServices(resources).pools;
    }

    // Sets in list order: level 1 gun A; level 3 gun D; again level 3 guns B (primary) and C (secondary); level 0
    // gun E.
    Player* MakeArmedPlayer() {
        // The leading comma continues the root object's component list. The switcher is wired to
        // the counting action, so the guns it installs report their resets there.
        const std::string components = R"(, {"type": "CountingShootAction"},
            {"type": "PlayerWeaponSwitcher", "fields": {"_playerShootAction": {"object": 1, "component": "CountingShootAction"},
              "_playerWeaponUpgrades": [
                {"weaponSetLevel": 1, "weaponSet": {"Primary": {"object": 10, "component": "PlayerDoubleCannonWeapon"}}},
                {"weaponSetLevel": 3, "weaponSet": {"Primary": {"object": 40, "component": "PlayerDoubleCannonWeapon"}}},
                {"weaponSetLevel": 3, "weaponSet": {"Primary": {"object": 20, "component": "PlayerDoubleCannonWeapon"},
                                                    "Secondary": {"object": 30, "component": "PlayerDoubleCannonWeapon"}}},
                {"weaponSetLevel": 0, "weaponSet": {"Primary": {"object": 50, "component": "PlayerDoubleCannonWeapon"}}}]}})";
        return MakePlayer(75, components, Gun(10, "A") + Gun(20, "B") + Gun(30, "C") + Gun(40, "D") + Gun(50, "E"));
    }
    PlayerDoubleCannonWeapon* GunNamed(const char* name) const {
        // The argument true takes in inactive objects. Guns that aren't installed are switched
        // off, yet tests still need to reach them, such as the old gun A after a level-up.
        for (auto* gun : player->sceneObject().GetComponentsInChildren<PlayerDoubleCannonWeapon>(true))
            if (gun->sceneObject().name() == name) return gun;
        return nullptr;
    }
    // Joins the names of the active guns in hierarchy order, so an installed pair reads "BC" and
    // no gun at all reads as an empty string.
    std::string Shown() const {
        std::string out;
        for (auto* gun : player->sceneObject().GetComponentsInChildren<PlayerDoubleCannonWeapon>(true))
            if (gun->sceneObject().activeSelf()) out += gun->sceneObject().name();
        return out;
    }
    CountingShootAction* Action() const { return player->GetComponent<CountingShootAction>(); }

    // A live target 10 units ahead whose collider's centre is 1 unit up.
    ShootableTarget* MakeTarget() {
        Write("templates/target.json", R"({"objects": [{"id": 1, "name": "Target", "components": [
            {"type": "BoxCollider"}, {"type": "WeaponsTestDummy"},
            {"type": "ShootableTarget", "fields": {"_target": {"object": 1, "component": "WeaponsTestDummy"}}}]}]})");
        auto loaded = engine::Assets::LoadTemplate("templates/target.json");
        EXPECT_TRUE(loaded) << loaded.error().message;
        if (!loaded) return nullptr;
        engine::SceneObject* object = engine::Instantiate(**loaded);
        // Position (0, 0, 10) plus the collider centre (0, 1, 0) gives the aim point (0, 1, 10)
        // that the shot test expects. The offset tells the collider's centre apart from the
        // object's origin.
        object->transform().SetPosition(engine::Vector3(0, 0, 10));
        object->GetComponent<engine::BoxCollider>()->SetCenter(engine::Vector3(0, 1, 0));
        dummy = object->GetComponent<Dummy>();
        // Gives the dummy its 100 health and makes it live, so that a gun has something to fire
        // at. The dummy member is kept so a test can kill it later.
        dummy->InitHealth();
        dummy->ToggleActive(true);
        return object->GetComponent<ShootableTarget>();
    }
    std::vector<Projectile*> Flying() const {
        std::vector<Projectile*> out;
        // Searches from every root, since a launched projectile need not be under the player. The
        // argument false skips inactive ones, so projectiles resting in the pool aren't counted.
        for (engine::SceneObject* root : engine::SceneManager::GetActiveScene()->GetRootObjects())
            for (Projectile* p : root->GetComponentsInChildren<Projectile>(false))
                out.push_back(p);
        return out;
    }
    // An unfolded, ready gun A at gear power 1.
    PlayerDoubleCannonWeapon* ReadyGun() {
        // Saved before the player is initialised, since nothing here calls UpdatePlayerWeapons and
        // the choice of guns is left to the player's own start.
        Player::PlayerSave()->SetGearPower(1);
        if (MakeArmedPlayer() == nullptr) return nullptr;
        InitPlayer();
        PlayerDoubleCannonWeapon* gun = GunNamed("A");
        gun->OpenWeapon();
        // 40 frames are about 0.67 seconds, past the end of the half-second opening clip.
        Frames(40);
        return gun;
    }

    PoolSystem* pools = nullptr;
    // Null until MakeTarget has run.
    Dummy* dummy = nullptr;
};

TEST_F(PlayerWeaponsTest, TheHighestSetTheGearPowerReachesIsInstalledAndTheLaterOfEqualLevelsWins) {
    struct Case {
        int gearPower;
        std::string shown;
        const char* primary;
        const char* secondary;
    };
    // Power 0 shows nothing even though gun E has a set of level 0. Power 2 falls back to level 1,
    // power 3 meets two sets of level 3 and takes the later one, and 7 lies above every level.
    const Case cases[] = {{0, "", nullptr, nullptr},
                          {1, "A", "A", nullptr},
                          {2, "A", "A", nullptr},
                          {3, "BC", "B", "C"},
                          {7, "BC", "B", "C"}};
    ASSERT_NE(MakeArmedPlayer(), nullptr);
    InitPlayer();
    auto* switcher = player->GetComponent<PlayerWeaponSwitcher>();
    for (const Case& c : cases) {
        // A fresh action each time: the installed guns are what this selection put there.
        Player::PlayerSave()->SetGearPower(c.gearPower);
        // Clears what the previous case or InitPlayer installed. Otherwise power 2 would pass with
        // gun A merely left over from power 1.
        Action()->SetPrimaryWeapon(nullptr);
        Action()->SetSecondaryWeapon(nullptr);
        switcher->UpdatePlayerWeapons();
        EXPECT_EQ(Shown(), c.shown) << "gear power " << c.gearPower;
        EXPECT_EQ(Action()->PrimaryWeapon(), c.primary != nullptr ? GunNamed(c.primary) : nullptr);
        EXPECT_EQ(Action()->SecondaryWeapon(), c.secondary != nullptr ? GunNamed(c.secondary) : nullptr);
    }
}

TEST_F(PlayerWeaponsTest, AGearPowerLevelUpReplacesTheSetAndTheNewGunsRestFoldedWithTheAction) {
    // One step below the level 3 sets, so gun A is installed now and a single increase brings in B
    // and C.
    Player::PlayerSave()->SetGearPower(2);
    ASSERT_NE(MakeArmedPlayer(), nullptr);
    InitPlayer();
    // Gun A is unfolded and ready when the swap comes, which gives the last check its meaning: a
    // replaced gun must lose its readiness.
    GunNamed("A")->OpenWeapon();
    Frames(40);
    player->IncreaseGearPower();  // no reveal to wait for: the guns change at once
    EXPECT_EQ(Shown(), "BC");
    for (const char* name : {"B", "C"}) {
        PlayerDoubleCannonWeapon* gun = GunNamed(name);
        EXPECT_EQ(gun->ShootAction(), Action()) << name;
        EXPECT_FALSE(gun->IsOpen()) << name;
        EXPECT_FALSE(gun->IsWeaponReady()) << name;
    }
    EXPECT_FALSE(GunNamed("A")->IsWeaponReady());
}

TEST_F(PlayerWeaponsTest, AGunIsReadyOnlyWhenItsOpenClipEndsAndNotAfterItFolds) {
    Player::PlayerSave()->SetGearPower(1);
    ASSERT_NE(MakeArmedPlayer(), nullptr);
    InitPlayer();
    PlayerDoubleCannonWeapon* gun = GunNamed("A");
    // Raises the attacking flag by hand so that the next check can show unfolding puts an end to
    // an attack.
    Action()->StartAttacking();
    gun->OpenWeapon();
    EXPECT_FALSE(Action()->IsAttacking());
    EXPECT_TRUE(gun->IsOpen());
    Frames(20);  // a third of a second into the half-second clip
    EXPECT_FALSE(gun->IsWeaponReady());
    gun->OpenWeapon();  // already open: the clip is not started again
    // 20 + 15 = 35 frames, about 0.58 seconds since the first call, is enough for the half-second
    // clip. Had the second call restarted it, only 0.25 seconds would have passed and the gun
    // wouldn't be ready.
    Frames(15);
    EXPECT_TRUE(gun->IsWeaponReady());

    gun->CloseWeapon();
    EXPECT_FALSE(gun->IsOpen());
    EXPECT_TRUE(gun->IsWeaponReady());  // ready until the fold clip ends
    // About 0.58 seconds, just past the end of the half-second fold clip.
    Frames(35);
    EXPECT_FALSE(gun->IsWeaponReady());
    // The flag acts as a tripwire: a second fold that did any of its work would clear it.
    Action()->StartAttacking();
    gun->CloseWeapon();  // folded already: nothing happens
    EXPECT_TRUE(Action()->IsAttacking());
}

TEST_F(PlayerWeaponsTest, TheDoubleCannonFiresLeftThenRightAtTheTargetsColliderCentreAtTheCommitPoint) {
    PlayerDoubleCannonWeapon* gun = ReadyGun();
    ASSERT_NE(gun, nullptr);
    ASSERT_TRUE(gun->IsWeaponReady());
    ShootableTarget* target = MakeTarget();
    // The expected result of one shot, with muzzleX measured from the gun. Index 2 matters most:
    // it must return to the first attack and the left barrel.
    struct Shot {
        int attackIndex;
        float muzzleX;
        float multiplier;
        bool landingVisual;
    };
    // The cycle has two attacks: the index picks the attack modulo two and the barrel by its parity.
    const Shot shots[] = {{0, -1, 1.5f, false}, {1, 1, 1.0f, true}, {2, -1, 1.5f, false}};
    int fired = 0;
    for (const Shot& s : shots) {
        SCOPED_TRACE("attack " + std::to_string(s.attackIndex));
        gun->ShootWeapon(target, s.attackIndex);
        // 25 frames are about 0.42 seconds, short of the commit at 0.5. The ten that follow reach
        // about 0.58, so the launch and the reset must both fall between the two checks.
        Frames(25);  // before the middle of the one-second clip
        EXPECT_EQ(Action()->resets, fired);
        Frames(10);
        ++fired;
        EXPECT_EQ(Action()->resets, fired);
        std::vector<Projectile*> flying = Flying();
        // Fatal on purpose, as the next line indexes the vector. Exactly one also means that a
        // shot fires one barrel, not both.
        ASSERT_EQ(flying.size(), 1u);
        Projectile* p = flying[0];
        EXPECT_NEAR(p->transform().position().x, gun->transform().position().x + s.muzzleX, 1e-4f);
        EXPECT_EQ(p->TargetPoint(), engine::Vector3(0, 1, 10));
        ASSERT_TRUE(p->GetAttackInfo().has_value());
        // Damage and multiplier are checked apart: the attack info carries the plain base damage,
        // and the attack's own factor travels beside it.
        EXPECT_EQ(p->GetAttackInfo()->Damage(), PlayerDoubleCannonWeapon::GetBaseDamage());
        EXPECT_FLOAT_EQ(p->GetAttackInfo()->DamageMultiplier(), s.multiplier);
        // Compares addresses: the attack must name the gun itself as its source, not the muzzle or
        // the player.
        EXPECT_EQ(p->GetAttackInfo()->Transform(), &gun->transform());
        EXPECT_EQ(p->ShowLandingVisual(), s.landingVisual);
        // Done by hand, so that the next round again finds a single projectile in flight.
        p->DestroyOnHit(nullptr, false);  // lands: back to its pool
        EXPECT_TRUE(Flying().empty());
        // Brings the round to 75 frames, or 1.25 seconds, so the one-second clip is over before
        // the next shot.
        Frames(40);
    }
}

TEST_F(PlayerWeaponsTest, AShotAtATargetThatDiedLaunchesNothingButStillResets) {
    PlayerDoubleCannonWeapon* gun = ReadyGun();
    ASSERT_NE(gun, nullptr);
    ShootableTarget* target = MakeTarget();
    gun->ShootWeapon(target, 0);
    Frames(10);
    // 1000 damage against 100 health kills the target at frame 10, between the trigger and the
    // commit at frame 30.
    dummy->TakeDamage(AttackInfo(1000, nullptr));
    // Frame 35 in all, past the commit point, so an empty scene means the launch was dropped and
    // not merely still to come.
    Frames(25);
    EXPECT_TRUE(Flying().empty());
    // The reset must come even without a launch, since it is what tells the action that the shot
    // is over.
    EXPECT_EQ(Action()->resets, 1);
}

TEST_F(PlayerWeaponsTest, ACancelledShotNeverCommitsButUnfoldingIsNeverCut) {
    PlayerDoubleCannonWeapon* gun = ReadyGun();
    ASSERT_NE(gun, nullptr);
    ShootableTarget* target = MakeTarget();
    gun->ShootWeapon(target, 0);
    Frames(10);
    gun->CancelAttack();
    // 70 frames since the shot, beyond both the commit point and the end of the clip, so a late
    // launch would show too.
    Frames(60);
    EXPECT_TRUE(Flying().empty());
    // A cancelled shot differs here from one whose target died: it gives no reset either.
    EXPECT_EQ(Action()->resets, 0);

    gun->CloseWeapon();
    // Lets the fold clip finish, so that the gun is no longer ready and the unfolding below starts
    // from rest.
    Frames(40);
    gun->OpenWeapon();
    Frames(10);
    // Comes a third of the way through the half-second opening clip. The 30 frames after it bring
    // the total to 40, enough only if the clip went on playing.
    gun->CancelAttack();
    Frames(30);
    EXPECT_TRUE(gun->IsWeaponReady());
}

TEST_F(PlayerWeaponsTest, ProjectilesComeFromThePoolAndGoBackWhenTheyReportTheirHit) {
    // Needs no player or gun: the services started in SetUp are enough to create projectiles. The
    // arguments are the type, the position and the direction, which the two checks below confirm.
    Projectile* first = Projectile::Create(ProjectileType::Arrow, engine::Vector3(1, 2, 3), engine::Vector3(1, 0, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().position(), engine::Vector3(1, 2, 3));
    EXPECT_NEAR(first->transform().forward().x, 1.0f, 1e-4f);
    first->DestroyOnHit(nullptr, false);
    EXPECT_FALSE(first->sceneObject().activeSelf());
    // A returned projectile is switched off and also moved under the pool system's object, out of
    // the way of the scene's other roots.
    EXPECT_EQ(first->transform().parent(), &pools->transform());
    Projectile* second = Projectile::Create(ProjectileType::Arrow, engine::Vector3(), engine::Vector3(0, 0, 1));
    // The same pointer proves reuse: the second launch took the returned projectile instead of
    // making a new one.
    EXPECT_EQ(second, first);
    // The handler of the first launch went with it: one hit returns once and leaves the next launch's handler.
    EXPECT_EQ(second->HitCallback.Count(), 1);
    // The templates database has no entry for Spit, so Create gives null, and callers must be
    // ready for that.
    EXPECT_EQ(Projectile::Create(ProjectileType::Spit, engine::Vector3(), engine::Vector3(0, 0, 1)), nullptr);
}

}  // namespace
}  // namespace vexa::test
