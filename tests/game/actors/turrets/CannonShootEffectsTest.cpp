// A gun's shot effects: each barrel's muzzle particles and its recoil clip on the gun body, restarted at every shot.
#include "game/actors/player/CannonShootEffects.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationLayer.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

class CannonShootEffectsTest : public ContentFixture {
protected:
    // The clips and the template must be on disk before MakeGun loads them, and the base set-up
    // comes first because Write belongs to the fixture.
    void SetUp() override {
        ContentFixture::SetUp();
        // Every clip is one second long, which leaves room for the restart test to be well into a
        // recoil before it fires again.
        for (const char* side : {"left", "right", "middle", "idle"})
            Write(std::string("assets/") + side + ".json", R"({"type": "AnimationClip", "fields": {"length": 1}})");
        // Two muzzles on the left, one on the right; the middle has a clip but no particles.
        Write("templates/Gun.json", R"({"objects": [
          {"id": 1, "name": "Gun", "components": [{"type": "AnimationPlayer"}, {"type": "CannonShootEffects", "fields": {
            "_playerBodyAnimationPlayer": {"object": 1, "component": "AnimationPlayer"},
            "_leftAnimationClip": {"asset": "assets/left.json"}, "_rightAnimationClip": {"asset": "assets/right.json"},
            "_middleAnimationClip": {"asset": "assets/middle.json"},
            "_leftParticles": [{"object": 2, "component": "ParticleSystem"}, {"object": 3, "component": "ParticleSystem"}],
            "_rightParticles": [{"object": 4, "component": "ParticleSystem"}]}}]},
          {"id": 2, "name": "LeftA", "parent": 1, "components": [{"type": "ParticleSystem", "fields": {"main": {"playOnAwake": false}}}]},
          {"id": 3, "name": "LeftB", "parent": 1, "components": [{"type": "ParticleSystem", "fields": {"main": {"playOnAwake": false}}}]},
          {"id": 4, "name": "Right", "parent": 1, "components": [{"type": "ParticleSystem", "fields": {"main": {"playOnAwake": false}}}]}]})");
        // The particle systems are authored with playOnAwake off, so one that plays later was
        // started by a shot and not by the instantiation.
        MakeGun();
    }
    // Instantiates another gun and points the three members at it. The earlier gun is not
    // destroyed, it just is no longer looked at. An assert that fails here leaves this helper, not
    // the test that called it.
    void MakeGun() {
        auto loaded = engine::Assets::LoadTemplate("templates/Gun.json");
        ASSERT_TRUE(loaded) << loaded.error().message;
        gun = engine::Instantiate(**loaded);
        effects = gun->GetComponent<CannonShootEffects>();
        body = gun->GetComponent<engine::AnimationPlayer>();
    }
    // The name must be that of a child in the template, because the result of Find is used without
    // a check.
    bool Emits(const char* name) {
        return gun->transform().Find(name)->sceneObject().GetComponent<engine::ParticleSystem>()->isPlaying();
    }
    // Gives an empty string both when the body's base layer has no state and when its state has no
    // clip, so a comparison with a clip path fails cleanly instead of reading through null.
    std::string BodyClip() {
        engine::AnimationState* state = body->Layers(0).CurrentState();
        return state != nullptr && state->Clip() != nullptr ? state->Clip()->path() : "";
    }
    // Dereferences the load result directly, so the name has to be one of the four clips written
    // in SetUp.
    engine::AnimationClip* Clip(const char* name) {
        return *engine::Assets::Load<engine::AnimationClip>(std::string("assets/") + name + ".json");
    }

    // These point at the gun MakeGun made last and are replaced together, so a pointer kept from
    // before a second call belongs to the older gun.
    engine::SceneObject* gun = nullptr;
    CannonShootEffects* effects = nullptr;
    engine::AnimationPlayer* body = nullptr;
};

TEST_F(CannonShootEffectsTest, EachSidePlaysItsOwnParticlesAndClip) {
    struct Case {
        // A pointer to the member function under test, so that one loop body can fire either side.
        void (CannonShootEffects::*shot)();
        bool leftA, leftB, right;
        const char* clip;
    };
    // The middle is left out because it has no particles here and behaves differently;
    // ASideWithoutParticlesLeavesTheBodyAlone covers it.
    const Case cases[] = {{&CannonShootEffects::PlayLeft, true, true, false, "assets/left.json"},
                          {&CannonShootEffects::PlayRight, false, false, true, "assets/right.json"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        // A fresh gun for each case: on a shared one the left muzzles could still be playing from
        // the first case when the second expects them dark.
        MakeGun();
        (effects->*c.shot)();
        EXPECT_EQ(Emits("LeftA"), c.leftA);
        EXPECT_EQ(Emits("LeftB"), c.leftB);
        EXPECT_EQ(Emits("Right"), c.right);
        EXPECT_EQ(BodyClip(), c.clip);
    }
}

TEST_F(CannonShootEffectsTest, EveryShotRestartsTheRecoilAndReplacesWhatTheBodyPlayed) {
    // Something else plays first, so the checks after the shot show that the recoil replaces it
    // and is not merely added.
    body->Play(Clip("idle"));
    effects->PlayLeft();
    EXPECT_FALSE(body->IsPlaying(Clip("idle")));
    EXPECT_TRUE(body->IsPlaying(Clip("left")));
    Frames(30);
    const float halfWay = body->Layers(0).CurrentState()->Time();
    // Guards the last check of the test. If the clip had not advanced past 0.4 by now, a time
    // below 0.05 at the end would say nothing about a restart.
    ASSERT_GT(halfWay, 0.4f);
    // Three shots in all with no frame between the last two: the right recoil has to give way at
    // once, and the left one has to begin again from its start instead of resuming where it was.
    effects->PlayRight();
    effects->PlayLeft();
    EXPECT_FALSE(body->IsPlaying(Clip("right")));
    EXPECT_LT(body->Layers(0).CurrentState()->Time(), 0.05f);
}

TEST_F(CannonShootEffectsTest, ASideWithoutParticlesLeavesTheBodyAlone) {
    body->Play(Clip("idle"));
    // The middle has a clip authored but no particles, and that is enough for the shot to leave
    // the idle clip running.
    effects->PlayMiddle();
    EXPECT_TRUE(body->IsPlaying(Clip("idle")));
    EXPECT_FALSE(body->IsPlaying(Clip("middle")));
    // The shot must not fall back on another side's muzzles either.
    EXPECT_FALSE(Emits("LeftA"));
    EXPECT_FALSE(Emits("Right"));
}

// The player's shipped guns: the double cannon's barrels each fire their own muzzle and recoil, the rocket gun its
// middle one.
TEST_F(CannonShootEffectsTest, TheShippedGunsFireTheirOwnMuzzlesAndRecoil) {
    // Moves content loading to the root that Resolve finds, away from the files SetUp wrote. It
    // has to come before the load, or the player's template would be looked up in the wrong place.
    engine::ContentRoot::Set(engine::ContentRoot::Resolve());
    auto loaded = engine::Assets::LoadTemplate("templates/player/Player.json");
    ASSERT_TRUE(loaded) << loaded.error().message;
    engine::SceneObject* player = engine::Instantiate(**loaded);
    // The guns are looked up by name directly under this transform, so renaming or moving them in
    // the player's template breaks the test.
    engine::Transform* visual = player->transform().Find("Visual");
    struct Case {
        const char* gun;
        void (CannonShootEffects::*shot)();
        const char* muzzle;
        const char* quiet;  // a muzzle of the same gun that stays dark, or none
        const char* clip;
    };
    // All cases share one player. The second case names no quiet muzzle because LeftMuzzle was
    // fired by the case before it on the same gun and may still be playing; the rocket gun has one
    // muzzle listed and nothing to compare it with.
    const Case cases[] = {{"DoubleCannon", &CannonShootEffects::PlayLeft, "LeftMuzzle", "RightMuzzle",
                           "assets/player/CannonRecoilLeft.json"},
                          {"DoubleCannon", &CannonShootEffects::PlayRight, "RightMuzzle", nullptr,
                           "assets/player/CannonRecoilRight.json"},
                          {"RocketGun", &CannonShootEffects::PlayMiddle, "RocketMuzzle", nullptr,
                           "assets/player/CannonRecoilMiddle.json"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        engine::Transform* gun = visual->Find(c.gun);
        ASSERT_NE(gun, nullptr);
        gun->sceneObject().SetActive(true);  // as the gear power puts it on
        auto* shots = gun->sceneObject().GetComponent<CannonShootEffects>();
        auto* recoil = gun->sceneObject().GetComponent<engine::AnimationPlayer>();
        // The shot effects and the animation player must both sit on the gun object itself, not on
        // a child, for these lookups to succeed.
        ASSERT_NE(shots, nullptr);
        ASSERT_NE(recoil, nullptr);
        (shots->*c.shot)();
        EXPECT_TRUE(gun->Find(c.muzzle)->sceneObject().GetComponent<engine::ParticleSystem>()->isPlaying());
        // Null means there is no muzzle to check, and Find must not be called with it.
        if (c.quiet != nullptr)
            EXPECT_FALSE(gun->Find(c.quiet)->sceneObject().GetComponent<engine::ParticleSystem>()->isPlaying());
        engine::AnimationState* state = recoil->Layers(0).CurrentState();
        ASSERT_NE(state, nullptr);
        // Compares paths, so the recoil must come from exactly this asset and not from another
        // clip of the same length or kind.
        EXPECT_EQ(state->Clip()->path(), c.clip);
    }
}

}  // namespace
}  // namespace vexa::test
