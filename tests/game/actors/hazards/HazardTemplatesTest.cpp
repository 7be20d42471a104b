/*
 * Runs the hazard templates from the game's own content against a single player. `SetUp` copies
 * the templates into the test content and loads a scene that holds just the player, out of the
 * hazards' reach. Each test then places one hazard with `Place`, moves the player into its way and
 * checks the effect after some game time. The expected numbers come from the templates, so a
 * change of damage, range or layout there shows up here.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Transform.h"
#include "framework/core/PoolSystem.h"
#include "game/actors/hazards/Laser.h"
#include "game/actors/hazards/LaserDeflector.h"
#include "game/actors/hazards/ParticleSystemLaser.h"
#include "game/actors/hazards/TriggerTrap.h"
#include "tests/game/actors/hazards/HazardFixture.h"

namespace vexa::test {
namespace {

// A player on its layer (6), electrocutable, standing away from where the hazards will be placed.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Player", "layer": 6, "transform": {"position": [0, 0, -6]}, "components": [
        {"type": "TestTarget"}, {"type": "SphereCollider", "fields": {"radius": 0.5}},
        {"type": "ElectrocutableTarget", "fields": {"_target": {"object": 1, "component": "TestTarget"}}}]}
]})";

// The game's own hazard templates, each placed and run beside the player.
class HazardTemplatesTest : public HazardFixture {
protected:
    void SetUp() override {
        HazardFixture::SetUp();
        // Three of these are placed by name in the tests; the other four are copied alongside
        // them.
        for (const char* name : {"SpikeTrap", "TrapIndicator", "TrapBlast", "LaserWithMirror", "LaserSegment",
                                 "LaserImpact", "Electrocutor"}) {
            CopyGameContent(std::string("templates/hazards/") + name + ".json");
        }
        ASSERT_TRUE(LoadHazards(kScene));
        player = Live("Player");
    }
    engine::SceneObject* Place(const std::string& name) {
        auto original = engine::Assets::LoadTemplate("templates/hazards/" + name + ".json");
        // The streamed message is evaluated only when the expectation fails, so `error()` is not
        // asked of a template that did load.
        EXPECT_TRUE(original) << original.error().message;
        return original ? engine::Instantiate(**original) : nullptr;
    }
    void MovePlayer(engine::Vector3 to) { player->transform().SetPosition(to); }

    Target* player = nullptr;
};

TEST_F(HazardTemplatesTest, TheSpikeTrapSpringsUnderThePlayerAndHurtsItOnce) {
    engine::SceneObject* trap = Place("SpikeTrap");
    ASSERT_NE(trap, nullptr);
    // The trap gets a few frames with nobody on it, so that what follows is down to the player's
    // arrival.
    Run(0.1);
    EXPECT_FALSE(trap->GetComponent<TriggerTrap>()->IsTriggered());
    MovePlayer(engine::Vector3(0.5f, 0, 0));
    Run(1.0);
    EXPECT_EQ(player->CurrentHealth(), 60);
    // A second more would expose repeated damage: the 40 points are taken once. The trap is gone
    // by now, so `trap` must not be used after this.
    Run(1.0);
    EXPECT_EQ(player->CurrentHealth(), 60);
    EXPECT_TRUE(engine::FindObjectsOfType<TriggerTrap>().empty());
}

TEST_F(HazardTemplatesTest, TheLaserLightsItsMirrorAndStopsAtThePlayer) {
    engine::SceneObject* rig = Place("LaserWithMirror");
    ASSERT_NE(rig, nullptr);
    auto* laser = rig->transform().Find("Emitter")->sceneObject().GetComponent<Laser>();
    ASSERT_NE(laser, nullptr);
    // The scene hands the renderer its pools.
    laser->Renderer()->pool = engine::Ref<PoolSystem>(services->pools);
    MovePlayer(engine::Vector3(-4, 1, 5.75f));
    Run(0.1);
    // The three points are the emitter, the mirror and the player. They make two segments, and
    // each segment has an impact at both ends, which gives the four particles below.
    ASSERT_EQ(laser->Points().size(), 3u);
    // The beam comes from the +x side, so it stops at the player's centre plus the collider's
    // radius: -4 + 0.5 = -3.5.
    EXPECT_NEAR(laser->Points()[2].x, -3.5f, 0.05f);  // the player's near side
    EXPECT_TRUE(rig->transform().Find("Mirror")->sceneObject().GetComponent<LaserDeflector>()->IsActive());
    auto* renderer = dynamic_cast<ParticleSystemLaser*>(laser->Renderer());
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->ActiveSegments().size(), 2u);
    EXPECT_EQ(renderer->ActiveImpactParticles().size(), 4u);
}

TEST_F(HazardTemplatesTest, TheElectricPostZapsThePlayerInRange) {
    engine::SceneObject* post = Place("Electrocutor");
    ASSERT_NE(post, nullptr);
    Run(1.5);
    EXPECT_EQ(player->CurrentHealth(), 100);  // 6 m away, out of its 4 m range
    MovePlayer(engine::Vector3(0, 0, -3));
    // The charge starts only once the player is in range. Zaps at about 1.0 and 1.33 s fall within
    // this run and the third, at about 1.67 s, does not, so the loss of 30 is two zaps of 15.
    Run(1.5);
    EXPECT_EQ(player->CurrentHealth(), 70);  // a second's charge, then two of three zaps
    EXPECT_TRUE(post->transform().Find("Zap")->sceneObject().GetComponent<engine::ParticleSystem>()->isEmitting());
}

}  // namespace
}  // namespace vexa::test
