// The shipped player's looks and passive effects: he heals back, shows his attachments by level, switches his AI
// power auras, flashes the screen when hurt, muffles the sound when low, and drops his tail trail on a teleport.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/Shader.h"
#include "engine/audio/AudioMixer.h"
#include "engine/camera/Camera.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Scene.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "framework/core/PoolSystem.h"
#include "framework/save/Save.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerAttachments.h"
#include "game/actors/player/PlayerFlamethrowerAction.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/config/GameResources.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/save/SkinSave.h"
#include "game/core/services/The.h"
#include "game/core/vfx/PoolableVFX.h"
#include "game/core/vfx/StepEffects.h"
#include "game/core/vfx/VignetteController.h"
#include "tests/game/core/services/TestServices.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

// Loads the shipped player template from the resolved content root and checks what can be seen and
// heard of him. SetUp clears state that outlives a single test (the save, the vignette controller,
// the warmed shaders) and puts a tagged camera in the scene; MakePlayer then loads, instantiates,
// initialises and revives the player. Tests write levels to the save before MakePlayer when his
// set-up should apply them, and install services through The::Init before it when they need a pool
// or resources. Part and Shown find his children by name through the player member, which the
// latest MakePlayer call has set.
class PlayerLooksTemplateTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Save::ResetSave();
        VignetteController::ResetForTests();
        engine::Shader::ResetForTests();
        // Relative paths such as templates/player/Player.json need a content root, so it is set
        // before anything is loaded.
        engine::ContentRoot::Set(engine::ContentRoot::Resolve());
        engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
    }
    void TearDown() override {
        // The save is cleared on the way out too, so that levels and skins set here do not carry
        // over into whatever runs next.
        Save::ResetSave();
        VignetteController::ResetForTests();
        EngineFixture::TearDown();
    }
    // The shipped player, created and brought to life as the level does.
    Player* MakePlayer() {
        auto loaded = engine::Assets::LoadTemplate("templates/player/Player.json");
        // EXPECT records the load error without leaving, since ASSERT cannot be used in a function
        // that returns a value; the null return then lets the caller's ASSERT_NE stop the test.
        EXPECT_TRUE(loaded) << loaded.error().message;
        if (!loaded) return nullptr;
        engine::SceneObject* object = engine::Instantiate(**loaded);
        // Overwrites the member, so after several calls Part and Shown look at the newest player
        // while the earlier ones stay in the scene.
        player = object->GetComponent<Player>();
        player->Init();
        player->Revive();
        return player;
    }
    // Looks from the player first, then under Visual, then under Vignette, and the first match
    // wins: a name used in two of these places gives the earlier one.
    engine::SceneObject& Part(const char* name) const {
        engine::Transform* found = player->transform().Find(name);
        if (found == nullptr) found = player->transform().Find("Visual")->Find(name);
        if (found == nullptr) found = player->transform().Find("Vignette")->Find(name);
        EXPECT_NE(found, nullptr) << name;
        return found->sceneObject();
    }
    bool Shown(const char* name) const { return Part(name).activeSelf(); }

    Player* player = nullptr;
};

TEST_F(PlayerLooksTemplateTest, TheShippedPlayerHealsAPointASecondInWholePointsAndNeverAboveHisMaximum) {
    ASSERT_NE(MakePlayer(), nullptr);
    const int max = player->MaxHealth();
    player->TakeDamage(AttackInfo(30, nullptr));
    ASSERT_EQ(player->CurrentHealth(), max - 30);
    Frames(30);
    EXPECT_EQ(player->CurrentHealth(), max - 30);  // half a point stored, none applied
    // Together with the first 30 this makes 187 frames, about 3.1 points earned; three are
    // applied, so 30 missing points become 27.
    Frames(157);                                   // 3.1 s in all
    EXPECT_EQ(player->CurrentHealth(), max - 27);
    // Forty seconds at a point a second is more than the 27 points still missing, so he spends the
    // last part at full health and the equality would catch any healing past the maximum.
    Frames(60 * 40);
    EXPECT_EQ(player->CurrentHealth(), max);
}

TEST_F(PlayerLooksTemplateTest, TheAttachmentsFollowTheBreakAndGearPowerAndAnUpgradeShowsItsNewOnes) {
    struct Case {
        int breakPower, gearPower;
        bool hands1, legs1, hands2, back, back2;
    };
    // Break power 1 and gear power 0 are where a new game starts: nothing worn.
    const Case cases[] = {{1, 0, false, false, false, false, false},
                          {2, 1, true, false, false, true, false},
                          {3, 2, true, true, false, false, true},
                          {9, 7, false, true, true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("break " + std::to_string(c.breakPower) + ", gear " + std::to_string(c.gearPower));
        // Both levels are saved before the player is made, and no refresh is called in this loop,
        // so his set-up alone has to read them and switch the parts.
        Player::PlayerSave()->SetBreakPower(c.breakPower);
        Player::PlayerSave()->SetGearPower(c.gearPower);
        ASSERT_NE(MakePlayer(), nullptr);
        EXPECT_EQ(Shown("Hands1"), c.hands1);
        EXPECT_EQ(Shown("Legs1"), c.legs1);
        EXPECT_EQ(Shown("Hands2"), c.hands2);
        EXPECT_EQ(Shown("Back"), c.back);
        EXPECT_EQ(Shown("Back2"), c.back2);
    }

    // The last row left break power 9 and gear power 7. Without this reset the level-up below
    // would start from 7, where Back2 is worn and Back stays hidden.
    Save::ResetSave();
    ASSERT_NE(MakePlayer(), nullptr);
    std::vector<Animation*> enqueued;
    // Subscribed after MakePlayer, so animations enqueued during set-up would not be counted.
    player->AnimationEnqueued.Add(this, [&](Animation* a) { enqueued.push_back(a); });
    player->IncreaseGearPower();  // without a reveal to wait for, shown at once and quietly
    EXPECT_TRUE(Shown("Back"));
    EXPECT_TRUE(enqueued.empty());
    // The level-up reveal's arrival refreshes them animated: the roar and the puff.
    Player::PlayerSave()->SetGearPower(2);
    player->GetComponent<PlayerAttachments>()->UpdateAttachments(AttachmentType::GearPowerAttachment, true);
    // Gear power 2 replaces Back with Back2 rather than adding to it, so the old part has to be
    // switched off in the same update.
    EXPECT_FALSE(Shown("Back"));
    EXPECT_TRUE(Shown("Back2"));
    ASSERT_EQ(enqueued.size(), 1u);
    EXPECT_EQ(enqueued[0], *engine::Assets::Load<Animation>("assets/player/AttachmentSwapAnimation.json"));
    // Counts the effects at the root of the scene. Exactly one also means that the quiet refreshes
    // before it, at set-up and at the first level-up, left none there.
    int puffs = 0;
    for (engine::SceneObject* root : engine::SceneManager::GetActiveScene()->GetRootObjects())
        puffs += root->name() == "AttachmentSwap" ? 1 : 0;
    EXPECT_EQ(puffs, 1);
}

TEST_F(PlayerLooksTemplateTest, AnAiPowerShowsItsAttachmentFromLevelOneAndItsAuraWhileSwitchedOn) {
    Player::PlayerSave()->SetAiPower(AiPowerType::Red, 1);
    ASSERT_NE(MakePlayer(), nullptr);
    EXPECT_TRUE(Shown("RedPower"));
    EXPECT_FALSE(Shown("GreenPower"));
    // Red is already at level 1 here, yet its aura must be dark: the level shows the attachment,
    // and switching the power on lights the aura.
    for (const char* aura : {"GreenAura", "PurpleAura", "RedAura", "YellowAura"})
        EXPECT_FALSE(Shown(aura)) << aura;
    player->ToggleAiPower(AiPowerType::Red, true);
    EXPECT_TRUE(Shown("RedAura"));
    EXPECT_FALSE(Shown("YellowAura"));
    player->ToggleAiPower(AiPowerType::Red, false);
    EXPECT_FALSE(Shown("RedAura"));
}

TEST_F(PlayerLooksTemplateTest, TheFlamethrowerIsTriedBeforeTheGunsAndOnlyWithTheRedPower) {
    ASSERT_NE(MakePlayer(), nullptr);
    // The size is asserted first because the next line indexes the list directly.
    ASSERT_GE(player->Actions().size(), 2u);
    // The cast pins the flamethrower to the second place in the list: if another type of action
    // stood there, the result would be null.
    auto* flame = dynamic_cast<PlayerFlamethrowerAction*>(player->Actions()[1].Get());
    ASSERT_NE(flame, nullptr);
    EXPECT_FALSE(flame->IsAvailable());  // no red power, whatever burns in reach
}

TEST_F(PlayerLooksTemplateTest, EveryHitFlashesTheScreenRedAndTheTriggersVignettesCrossFade) {
    ASSERT_NE(MakePlayer(), nullptr);
    // The static instance must be the component on this player, as the requests further down go
    // through Instance() while the images are read through Part.
    ASSERT_EQ(VignetteController::Instance(), Part("Vignette").GetComponent<VignetteController>());
    EXPECT_FALSE(Shown("HurtFlash"));
    player->TakeDamage(AttackInfo(5, nullptr));
    ASSERT_TRUE(Shown("HurtFlash"));
    auto* flash = Part("HurtFlash").GetComponent<engine::Image>();
    // Full-screen, so they must let the fingers through: a flash that caught them would stop the joystick mid-fight.
    for (const char* image : {"HurtFlash", "FrostVignette", "ToxicVignette"})
        EXPECT_FALSE(Part(image).GetComponent<engine::Image>()->raycastTarget()) << image;
    // One frame uses up about a twenty-fourth of the 0.4 s fade, so the flash must still be
    // plainly visible.
    Tick();
    EXPECT_GT(flash->color().a, 0.3f);
    Frames(40);  // the 0.4 s fade is over
    EXPECT_FALSE(Shown("HurtFlash"));
    player->TakeDamage(AttackInfo(0, nullptr));  // a blocked hit still shows
    EXPECT_TRUE(Shown("HurtFlash"));

    VignetteController::Instance()->AddVignetteRequest(VignetteType::Frost);
    EXPECT_TRUE(Shown("FrostVignette"));
    // Forty frames are two thirds of a second, which has to be enough for the fade in either
    // direction: full alpha after the request, and the object switched off after its removal.
    Frames(40);
    EXPECT_NEAR(Part("FrostVignette").GetComponent<engine::Image>()->color().a, 1.0f, 1e-4f);
    VignetteController::Instance()->RemoveVignetteRequest(VignetteType::Frost);
    Frames(40);
    EXPECT_FALSE(Shown("FrostVignette"));
}

TEST_F(PlayerLooksTemplateTest, LowHealthClosesTheGameMixersFilters) {
    ASSERT_NE(MakePlayer(), nullptr);
    auto mixer = engine::Assets::Load<engine::AudioMixer>("assets/audio/GameMixer.json");
    ASSERT_TRUE(mixer) << mixer.error().message;
    // ModifyHealth takes a change, not a target, so the current health is subtracted to land on a
    // quarter of the maximum.
    player->ModifyHealth(player->MaxHealth() / 4 - player->CurrentHealth());
    float effects = 0.0f;
    float music = 0.0f;
    ASSERT_TRUE((*mixer)->GetFloat("HealthMuffleFreq", effects));
    ASSERT_TRUE((*mixer)->GetFloat("MusicHealthMuffleFreq", music));
    // A quarter of the health is half of the muffled range, which starts at half health. Halfway
    // between 1500 and 22000 is 11750.
    EXPECT_NEAR(effects, 11750.0f, 1.0f);
    EXPECT_NEAR(music, 11750.0f, 1.0f);
    // Adds a whole maximum to the quarter he has, and the cutoff must still stop at its open
    // value.
    player->ModifyHealth(player->MaxHealth());
    ASSERT_TRUE((*mixer)->GetFloat("HealthMuffleFreq", effects));
    EXPECT_NEAR(effects, 22000.0f, 1.0f);
}

TEST_F(PlayerLooksTemplateTest, ATeleportDropsTheTailTrailAndAWalkKeepsIt) {
    ASSERT_NE(MakePlayer(), nullptr);
    auto* trail = Part("TailTrail").GetComponent<engine::TrailRenderer>();
    ASSERT_NE(trail, nullptr);
    Tick();
    // Taken after a first frame, so clears made while the player was created and revived are
    // already in the count.
    const int before = trail->clearCount();
    player->transform().SetPosition(player->transform().position() + engine::Vector3(0.5f, 0, 0));
    Tick();
    EXPECT_EQ(trail->clearCount(), before);
    // A jump of this size within one frame counts as a teleport, while the half unit above counts
    // as a step; it must clear the trail once, not repeatedly.
    player->transform().SetPosition(engine::Vector3(30, 0, -12));
    Tick();
    EXPECT_EQ(trail->clearCount(), before + 1);
}

TEST_F(PlayerLooksTemplateTest, CreatingThePlayerWarmsTheShadersHisSceneDraws) {
    ASSERT_NE(MakePlayer(), nullptr);
    // SetUp emptied the shader state before this player was made, so variants warmed by an earlier
    // test cannot satisfy the check.
    for (const char* variant : {"lit", "sprites", "canvas"})
        EXPECT_TRUE(engine::Shader::IsVariantWarm(variant));
}

TEST_F(PlayerLooksTemplateTest, EachStepPutsDustUnderTheFootThatStepped) {
    auto* services = engine::SceneObject::Create("GameManager")->AddComponent<TestServices>();
    services->pools = engine::SceneObject::Create("PoolSystem")->AddComponent<PoolSystem>();
    // The pool is assigned and the services are installed before the player exists, so the step
    // effects find it whenever they first ask.
    The::Init(services);
    ASSERT_NE(MakePlayer(), nullptr);
    // Standing away from the origin tells a world position from a local one: dust placed at the
    // foot's local offset would miss by several units.
    player->transform().SetPosition(engine::Vector3(3, 0, 2));
    auto* steps = player->GetComponent<StepEffects>();
    ASSERT_NE(steps, nullptr);
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        steps->PlayStepEffect(left);
        PoolableVFX* dust = nullptr;
        // Matches by prefix, so a suffix added to the name of a spawned copy does not matter.
        for (PoolableVFX* effect : engine::FindObjectsOfType<PoolableVFX>())
            if (effect->sceneObject().name().rfind("GroundStep", 0) == 0) dust = effect;
        ASSERT_NE(dust, nullptr);
        const engine::Vector3 foot = Part(left ? "LeftFoot" : "RightFoot").transform().position();
        EXPECT_LT(glm::length(dust->transform().position() - foot), 1e-4f);
        dust->sceneObject().SetActive(false);  // as when its particles end, so the next step finds its own
    }
}

TEST_F(PlayerLooksTemplateTest, AnEvolutionPutsOnTheNextSkinAndAChosenSkinBringsItsAura) {
    auto resources = engine::Assets::Load<GameResources>("assets/GameResources.json");
    ASSERT_TRUE(resources) << resources.error().message;
    auto* services = engine::SceneObject::Create("GameManager")->AddComponent<TestServices>();
    services->resources = *resources;
    The::Init(services);
    ASSERT_NE(MakePlayer(), nullptr);
    auto* body = player->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->sharedMesh(), "vexa_evo_1");
    // An evolution changes the mesh and leaves the material alone; the skin chosen below changes
    // the material.
    player->IncreaseEvolution();
    EXPECT_EQ(body->sharedMesh(), "vexa_evo_2");
    EXPECT_EQ(body->material(), "vexa_skin_default");

    Save::Instance().GetData<SkinSave>()->SelectSkin(SkinType::Toxic);
    // Selecting a skin writes to the save, and SetSkin is what puts the saved choice on the body.
    player->SetSkin();
    EXPECT_EQ(body->material(), "vexa_skin_toxic");
    // The skin's aura is worn by the moving visual, not left where the player stood.
    ASSERT_GT(Part("Visual").transform().childCount(), 0);
    bool aura = false;
    for (int i = 0; i < Part("Visual").transform().childCount(); ++i)
        aura = aura || Part("Visual").transform().GetChild(i)->sceneObject().name().rfind("ToxicAura", 0) == 0;
    EXPECT_TRUE(aura);
}

}  // namespace
}  // namespace vexa::test
