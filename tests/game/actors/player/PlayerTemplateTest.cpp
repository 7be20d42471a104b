// The player template the level places: it loads from the game's content, has every part the character needs and
// comes to life through Init.
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SpineAnimator.h"
#include "engine/anim/TailAnimator.h"
#include "engine/camera/Camera.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "framework/save/Save.h"
#include "game/actors/player/LootCollector.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerAnimationAction.h"
#include "game/actors/player/PlayerAttackAction.h"
#include "game/actors/player/PlayerBaseWeapon.h"
#include "game/actors/player/PlayerBreakAction.h"
#include "game/actors/player/PlayerCantBreakAction.h"
#include "game/actors/player/PlayerFlamethrowerAction.h"
#include "game/actors/player/PlayerIdleAction.h"
#include "game/actors/player/PlayerInput.h"
#include "game/actors/player/PlayerMovementController.h"
#include "game/actors/player/PlayerShootAction.h"
#include "game/actors/player/PlayerStats.h"
#include "game/actors/targets/ShootableTarget.h"
#include "game/actors/targets/Target.h"
#include "game/core/save/PlayerSave.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

// Both tests on the player read or write the global save, so it is reset on each side of a test. A
// gear power written here then cannot reach the next suite.
class PlayerTemplateTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Save::ResetSave();
        // Shipped content is the point of this suite: the relative "templates/..." paths below are
        // looked up under this root.
        engine::ContentRoot::Set(engine::ContentRoot::Resolve());
    }
    void TearDown() override {
        Save::ResetSave();
        EngineFixture::TearDown();
    }
};

TEST_F(PlayerTemplateTest, ThePlayerTemplateHasItsPartsAndInitBringsItToLife) {
    // The result holds either a pointer to the template or an error, which is why it is
    // dereferenced twice when it is instantiated.
    auto loaded = engine::Assets::LoadTemplate("templates/player/Player.json");
    ASSERT_TRUE(loaded) << loaded.error().message;
    engine::SceneObject* object = engine::Instantiate(**loaded);
    ASSERT_NE(object, nullptr);
    Player* player = object->GetComponent<Player>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(object->layer(), 6);
    // A missing part fails its own check without ending the loop, so one run reports how many are
    // absent.
    for (bool present :
         {object->GetComponent<PlayerInput>() != nullptr, object->GetComponent<PlayerMovementController>() != nullptr,
          object->GetComponent<PlayerStats>() != nullptr,
          object->GetComponent<engine::CharacterController>() != nullptr,
          object->GetComponent<engine::AnimationPlayer>() != nullptr,
          object->GetComponent<PlayerAnimationAction>() != nullptr, object->GetComponent<PlayerIdleAction>() != nullptr,
          object->GetComponent<LootCollector>() != nullptr})
        EXPECT_TRUE(present);
    ASSERT_NE(player->Visual(), nullptr);
    EXPECT_EQ(player->Visual()->parent(), &object->transform());
    // The effect has to be found before Init, because Init detaches it and a search below the
    // player would no longer reach it. The pointer is kept for the checks further down.
    engine::Transform* effect = object->transform().Find("TeleportEffect");
    ASSERT_NE(effect, nullptr);

    engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    // Init alone leaves the player inactive. Revive is what makes it a viable target and lets its
    // actions and movement run.
    player->Init();
    player->Revive();
    EXPECT_TRUE(player->IsViableTarget());
    // Health is compared with the maximum rather than a number, so the shipped stats can be
    // retuned freely. The check above zero rules out a pass by 0 == 0.
    EXPECT_EQ(player->CurrentHealth(), player->MaxHealth());
    EXPECT_GT(player->MaxHealth(), 0);
    EXPECT_GT(player->MovementController()->MaxSpeed(), 0.0f);
    // Exactly these actions, in the order they are tried: the attack on enemies, the flamethrower, shooting,
    // breaking, the swing at what cannot break yet, clips, idle.
    ASSERT_EQ(player->Actions().size(), 7u);
    // The size is asserted first, so the fixed indices here stay in range. Each cast gives null
    // for an action of another type, which turns a swapped order into a failure at that index.
    EXPECT_NE(dynamic_cast<PlayerAttackAction*>(player->Actions()[0].Get()), nullptr);
    EXPECT_NE(dynamic_cast<PlayerFlamethrowerAction*>(player->Actions()[1].Get()), nullptr);
    EXPECT_NE(dynamic_cast<PlayerShootAction*>(player->Actions()[2].Get()), nullptr);
    EXPECT_NE(dynamic_cast<PlayerBreakAction*>(player->Actions()[3].Get()), nullptr);
    EXPECT_NE(dynamic_cast<PlayerCantBreakAction*>(player->Actions()[4].Get()), nullptr);
    EXPECT_NE(dynamic_cast<PlayerAnimationAction*>(player->Actions()[5].Get()), nullptr);
    EXPECT_NE(dynamic_cast<PlayerIdleAction*>(player->Actions()[6].Get()), nullptr);
    // The teleport effect stays where it is played, off the moving player.
    EXPECT_EQ(effect->parent(), nullptr);
    // Detached and hidden: it should not show until a teleport plays it.
    EXPECT_FALSE(effect->sceneObject().activeSelf());

    // One frame is enough for the player to pick an action. With no input and no targets about,
    // idle, tried last, is the one left.
    Tick();
    engine::AnimationState* idle = player->AnimationPlayer()->Layers(0).CurrentState();
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->Clip()->path(), "assets/player/idle.json");
    EXPECT_NE(dynamic_cast<PlayerIdleAction*>(player->GetCurrentAction()), nullptr);
    // Moving plays the movement blend.
    PlayerInput::SendInput(engine::Vector2(0.0f, 1.0f));
    Tick();
    EXPECT_TRUE(player->MovementController()->IsMoving());
    // Movement plays on layer 1 while the actions' clips play on layer 0, so the two are checked
    // apart.
    ASSERT_NE(player->AnimationPlayer()->Layers(1).CurrentState(), nullptr);
    EXPECT_TRUE(player->AnimationPlayer()->Layers(1).CurrentState()->IsPlaying());
}

// The guns by gear power: none at 0, the double cannon at 1, the rocket gun beside it from 2, each set installed into
// the shoot action with the spheres sized by the cannon's reach.
TEST_F(PlayerTemplateTest, TheGearPowerPutsTheShippedGunsOnThePlayersBackWithTheirReach) {
    // A null name means that slot must stay empty.
    struct Case {
        int gearPower;
        const char* primary;
        const char* secondary;
    };
    // Gear power 5 repeats the expectation of 2: going higher must not take a gun away.
    const Case cases[] = {{0, nullptr, nullptr},
                          {1, "DoubleCannon", nullptr},
                          {2, "DoubleCannon", "RocketGun"},
                          {5, "DoubleCannon", "RocketGun"}};
    engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    // One loaded template serves the whole loop, and each case instantiates a fresh player from
    // it.
    auto loaded = engine::Assets::LoadTemplate("templates/player/Player.json");
    ASSERT_TRUE(loaded) << loaded.error().message;
    for (const Case& c : cases) {
        SCOPED_TRACE("gear power " + std::to_string(c.gearPower));
        // The gear power must be in the save before Init, which is when the weapons are chosen
        // from it.
        Player::PlayerSave()->SetGearPower(c.gearPower);
        engine::SceneObject* object = engine::Instantiate(**loaded);
        Player* player = object->GetComponent<Player>();
        player->Init();
        player->Revive();
        auto* shoot = object->GetComponent<PlayerShootAction>();
        ASSERT_NE(shoot, nullptr);
        // A missing gun reads as an empty name, so empty slots and filled ones go through the same
        // comparison.
        auto name = [](const PlayerBaseWeapon* gun) { return gun != nullptr ? gun->sceneObject().name() : ""; };
        EXPECT_EQ(name(shoot->PrimaryWeapon()), c.primary != nullptr ? c.primary : "");
        EXPECT_EQ(name(shoot->SecondaryWeapon()), c.secondary != nullptr ? c.secondary : "");
        for (const char* gun : {"DoubleCannon", "RocketGun"}) {
            // The names are wrapped in std::string so that their text is compared and not the
            // addresses of the literals.
            const bool carried = (c.primary != nullptr && std::string(c.primary) == gun) ||
                                 (c.secondary != nullptr && std::string(c.secondary) == gun);
            // Both gun nodes are part of the template at every gear power. Carrying a gun shows in
            // whether its node is active, not in whether it exists.
            const engine::Transform* node = object->transform().Find("Visual")->Find(gun);
            ASSERT_NE(node, nullptr) << gun;
            EXPECT_EQ(node->sceneObject().activeSelf(), carried) << gun;
        }
        auto* reach = object->transform().Find("GunsReach")->sceneObject().GetComponent<engine::SphereCollider>();
        auto* ring = object->transform().Find("RangeRing")->sceneObject().GetComponent<engine::SphereCollider>();
        ASSERT_NE(reach, nullptr);
        ASSERT_NE(ring, nullptr);
        // Without a cannon there is no reach to size the spheres by, so gear power 0 leaves them
        // unchecked. At 2 and 5 the numbers stay those of the cannon: the rocket gun does not
        // widen them.
        if (c.primary != nullptr) {
            EXPECT_FLOAT_EQ(shoot->GetAttackRange(), 6.5f);  // the cannon's 6 m and the controller's radius
            EXPECT_FLOAT_EQ(ring->radius(), 6.5f);
            // This sphere is 2 m wider than the ring: 6 + 0.5 gives 6.5 for the ring, and 8.5
            // here.
            EXPECT_FLOAT_EQ(reach->radius(), 8.5f);
        }
        // Layer 8 is the one the shipped enemies are on and layer 6 is the player's own, so the
        // ring must notice enemies and ignore its owner.
        EXPECT_FALSE(ring->excludeLayers().Contains(8));
        EXPECT_TRUE(ring->excludeLayers().Contains(6));
        EXPECT_EQ(shoot->IsAvailable(), false);  // nothing to shoot at here
        // The frame after Destroy lets this player go before the next case creates another.
        engine::Object::Destroy(object);
        Tick();
    }
}

// The camp's enemies are what the guns shoot at: each shipped enemy template is shootable by both guns, as itself.
TEST_F(PlayerTemplateTest, TheCampsEnemiesAreShootableByBothGuns) {
    // These names double as file names: "Grunt" loads templates/agents/Grunt.json.
    for (const char* name : {"Grunt", "Archer", "Shaman", "Welder", "StationaryGunner"}) {
        SCOPED_TRACE(name);
        auto loaded = engine::Assets::LoadTemplate(std::string("templates/agents/") + name + ".json");
        ASSERT_TRUE(loaded) << loaded.error().message;
        engine::SceneObject* agent = engine::Instantiate(**loaded);
        ASSERT_NE(agent, nullptr);
        const auto* shootable = agent->GetComponent<ShootableTarget>();
        ASSERT_NE(shootable, nullptr);
        EXPECT_EQ(shootable->Target(), agent->GetComponent<Target>());
        // The comparison above would also pass if both sides were null, so the target is checked
        // on its own as well.
        EXPECT_NE(shootable->Target(), nullptr);
        EXPECT_TRUE(shootable->CanBeShootBySecondaryWeapons());
        // This ties the enemies to the range ring, which must not exclude layer 8.
        EXPECT_EQ(agent->layer(), 8);
        engine::Object::Destroy(agent);
        Tick();
    }
}

}  // namespace
}  // namespace vexa::test
