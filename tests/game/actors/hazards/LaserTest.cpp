/*
 * Fires a laser through a small course of two mirrors and a wall, and checks the path, its drawing
 * and its effects on what it hits. `Scene` builds the course as text for a given laser type,
 * deflection limit and renderer, and `LoadLaser` loads it and hands back the laser. After a few
 * frames the tests compare the laser's points and impact points with worked-out positions. The
 * same course serves for both renderers, for a mirror's lit state and for the weapon that burns a
 * unit standing in the beam.
 */
#include "game/actors/hazards/Laser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/content/Assets.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "game/actors/hazards/LaserDeflector.h"
#include "game/actors/hazards/LaserParticleSegment.h"
#include "game/actors/hazards/LaserWeapon.h"
#include "game/actors/hazards/ParticleSystemLaser.h"
#include "tests/game/actors/hazards/HazardFixture.h"

namespace vexa::test {
namespace {

using engine::Vector3;

// Where the beam from the origin along +z meets the two 45° mirrors (1 thick) and the wall behind them.
const Vector3 kSource(0, 0, 0);
// The beam meets the mirror's face, not its centre: half the thickness seen at 45° is 0.5 / cos
// 45° = 0.70711, and 5 - 0.70711 = 4.29289.
const Vector3 kMirror1(0, 0, 4.29289f);
// The same offset along x: the centre at -5 plus 0.70711. Mirror 2 is placed at z = 4.29289 so
// that the deflected beam runs straight at its centre.
const Vector3 kMirror2(-4.29289f, 0, 4.29289f);
// The wall's near face is its centre less half its depth: 9 - 0.1 = 8.9.
const Vector3 kWall(-4.29289f, 0, 8.9f);

// A laser at the origin facing +z, two mirrors on layer 9 that turn the beam to -x and back to +z, and a wall.
std::string Scene(const std::string& laser, int maxDeflections, const std::string& renderer,
                  const std::string& more = "") {
    // The hit mask 769 is 512 + 256 + 1, so the beam meets layers 9, 8 and 0; the deflect mask 512
    // is layer 9 alone, the mirrors. `renderer` is pasted in as JSON. `more` has to begin with a
    // comma and use ids from 7 up, since 1 to 6 are taken. The glow does not play on awake, so
    // emission means that something started it.
    return R"({"objects": [
        {"id": 1, "name": "Laser", "components": [{"type": "LineRenderer"}, {"type": ")" +
           laser + R"(", "fields": {"_hitMask": 769, "_deflectMask": 512, "_maxDeflections": )" +
           std::to_string(maxDeflections) + R"(, "_renderer": )" + renderer + R"(}}]},
        {"id": 2, "name": "Mirror 1", "layer": 9, "transform": {"position": [0, 0, 5], "rotation": [0, 45, 0]},
         "components": [{"type": "BoxCollider", "fields": {"size": {"x": 2, "y": 2, "z": 1}}},
                        {"type": "LaserDeflector", "fields": {"_particles": [{"object": 5, "component": "ParticleSystem"}],
                                                           "_laserDeflectionLoop": {"asset": "sounds/loop.json"}}}]},
        {"id": 3, "name": "Mirror 2", "layer": 9, "transform": {"position": [-5, 0, 4.29289], "rotation": [0, 45, 0]},
         "components": [{"type": "BoxCollider", "fields": {"size": {"x": 2, "y": 2, "z": 1}}}]},
        {"id": 4, "name": "Wall", "transform": {"position": [-5, 0, 9]},
         "components": [{"type": "BoxCollider", "fields": {"size": {"x": 4, "y": 2, "z": 0.2}}}]},
        {"id": 5, "name": "Glow", "parent": 2, "components": [{"type": "ParticleSystem",
            "fields": {"main": {"playOnAwake": false}}}]},
        {"id": 6, "name": "Pools", "components": [{"type": "PoolSystem"}]})" +
           more + "]}";
}

// The object numbers in both renderers refer to the ids in `Scene`: 1 is the laser itself, with
// its line renderer, and 6 is the pool system. Renumbering the scene means changing them here.
constexpr const char* kLineRenderer = R"({"$type": "LineRendererLaser", "_lineRenderer": {"object": 1},
    "pool": {"object": 6}, "_impactVfxTemplate": {"template": "templates/spark.json"}})";
constexpr const char* kParticleRenderer = R"({"$type": "ParticleSystemLaser", "pool": {"object": 6},
    "_laserSegmentTemplate": {"template": "templates/segment.json"}})";

// The size check returns from this helper alone, which keeps the loop within both lists; the
// calling test carries on after a mismatch.
void ExpectPoints(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f);
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f);
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-3f);
    }
}

class LaserTest : public HazardFixture {
protected:
    void SetUp() override {
        HazardFixture::SetUp();
        // These files and the sound have to exist before a scene is loaded, because the scene text
        // refers to them by path.
        Write("templates/spark.json",
              R"({"objects": [{"id": 1, "name": "Spark", "components": [{"type": "ParticleSystem"}]}]})");
        Write("templates/segment.json", R"({"objects": [
            {"id": 1, "name": "Segment", "components": [{"type": "LaserParticleSegment", "fields": {
                "_childParticles": [{"particle": {"object": 2, "component": "ParticleSystem"},
                                     "rateOverTimePerUnit": 4}]}}]},
            {"id": 2, "name": "Beam", "parent": 1, "components": [{"type": "ParticleSystem"}]}]})");
        Sound("sounds/loop.json", "DeflectionLoop");
    }
    Laser* LoadLaser(const std::string& text) {
        if (!LoadHazards(text)) return nullptr;
        // This also finds a `LaserWeapon`, which the weapon test casts back to its own type.
        return Find("Laser")->GetComponent<Laser>();
    }
};

TEST_F(LaserTest, ABeamBouncesOffTwoMirrorsAndStopsAtTheWall) {
    // The limit of 3 is above the two deflections on this course, so the wall is what ends the
    // beam.
    Laser* laser = LoadLaser(Scene("Laser", 3, kLineRenderer));
    ASSERT_NE(laser, nullptr);
    Run(0.04);
    ExpectPoints(laser->Points(), {kSource, kMirror1, kMirror2, kWall});
    // Every segment starts at an impact, so each mirror point shows twice.
    ExpectPoints(laser->ImpactPoints(), {kSource, kMirror1, kMirror1, kMirror2, kMirror2, kWall});
    ExpectPoints(Find("Laser")->GetComponent<engine::LineRenderer>()->Positions(), laser->Points());
    const auto& sparks = laser->Renderer()->ActiveImpactParticles();
    ASSERT_EQ(sparks.size(), 6u);
    // Sparks follow the order of the impact points, so the sixth and last one sits on the wall.
    EXPECT_NEAR(sparks[5].Get()->transform().position().z, kWall.z, 1e-3f);
    EXPECT_TRUE(Find("Mirror 1")->GetComponent<LaserDeflector>()->IsActive());
    EXPECT_TRUE(Find("Glow")->GetComponent<engine::ParticleSystem>()->isEmitting());
}

TEST_F(LaserTest, TheDeflectionCapEndsTheBeamAtAMirror) {
    struct Case {
        int maxDeflections;
        std::vector<Vector3> points;
        std::vector<Vector3> impacts;
    };
    // While there are mirrors to hit, a limit of n gives n + 2 points and 2 * (n + 1) impacts: 0
    // gives 2 and 2, and 1 gives 3 and 4. At -1 not even the first segment is cast, which leaves
    // the source alone and no impacts.
    const Case cases[] = {
        {-1, {kSource}, {}},
        {0, {kSource, kMirror1}, {kSource, kMirror1}},
        {1, {kSource, kMirror1, kMirror2}, {kSource, kMirror1, kMirror1, kMirror2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxDeflections);
        Laser* laser = LoadLaser(Scene("Laser", c.maxDeflections, kLineRenderer));
        ASSERT_NE(laser, nullptr);
        Run(0.04);
        ExpectPoints(laser->Points(), c.points);
        ExpectPoints(laser->ImpactPoints(), c.impacts);
        // The next case loads the same course again, so the old one is unloaded first. Unloading
        // is asynchronous, hence the tick.
        engine::SceneManager::UnloadSceneAsync(scene);
        Tick();
    }
}

TEST_F(LaserTest, ABeamThatHitsNothingRunsItsFullLength) {
    Laser* laser = LoadLaser(Scene("Laser", 3, kLineRenderer));
    ASSERT_NE(laser, nullptr);
    // Turned about, the beam faces -z, where the course has nothing. It ends at its full length of
    // 10, and that open end is no impact, so the source alone gets a spark.
    Find("Laser")->transform().SetEulerAngles(Vector3(0, 180, 0));
    Run(0.04);
    ExpectPoints(laser->Points(), {kSource, Vector3(0, 0, -10)});
    ExpectPoints(laser->ImpactPoints(), {kSource});
    EXPECT_EQ(laser->Renderer()->ActiveImpactParticles().size(), 1u);
}

TEST_F(LaserTest, ParticleSegmentsSpanThePointsAndGoBackToTheirPoolWhenTheBeamShortens) {
    Laser* laser = LoadLaser(Scene("Laser", 3, kParticleRenderer));
    ASSERT_NE(laser, nullptr);
    Run(0.04);
    auto* renderer = dynamic_cast<ParticleSystemLaser*>(laser->Renderer());
    ASSERT_NE(renderer, nullptr);
    ASSERT_EQ(renderer->ActiveSegments().size(), 3u);
    LaserParticleSegment* second = renderer->ActiveSegments()[1].Get();
    LaserParticleSegment* third = renderer->ActiveSegments()[2].Get();
    // A segment sits at the start of its stretch of beam and faces along it; the second one runs
    // from mirror 1 towards -x.
    ExpectPoints({second->transform().position()}, {kMirror1});
    ExpectPoints({second->transform().forward()}, {Vector3(-1, 0, 0)});
    auto* beam = second->GetComponentInChildren<engine::ParticleSystem>();
    // The emitter's shape reaches its radius to both sides of its centre, so half the length
    // serves as both radius and forward offset: 4.29289 / 2 = 2.14645. The emission rate follows
    // the same half length: 2.14645 * 4 = 8.5858.
    const float half = (kMirror1.x - kMirror2.x) / 2.0f;
    EXPECT_NEAR(beam->shape.radius, half, 1e-3f);
    EXPECT_NEAR(beam->shape.position.z, half, 1e-3f);
    EXPECT_NEAR(beam->emission.rateOverTimeMultiplier, half * 4.0f, 1e-3f);

    Find("Mirror 2")->SetActive(false);  // the beam now runs on from the first mirror into empty space
    Run(0.04);
    EXPECT_EQ(renderer->ActiveSegments().size(), 2u);
    // Segments that are still needed stay in place as the same instances; the surplus is taken
    // from the end of the list.
    EXPECT_EQ(renderer->ActiveSegments()[1].Get(), second);
    EXPECT_FALSE(third->sceneObject().activeSelf());
    EXPECT_EQ(third->transform().parent(), &Find("Pools")->transform());
}

TEST_F(LaserTest, AdjustingThePoolSizeReturnsTheLastInstances) {
    ASSERT_TRUE(LoadHazards(Scene("Laser", 3, kLineRenderer)));
    auto* pools = Find("Pools")->GetComponent<PoolSystem>();
    auto original = engine::Assets::LoadTemplate("templates/spark.json");
    ASSERT_TRUE(original);
    auto* spark = (*original)->root()->GetComponent<engine::ParticleSystem>();
    // The renderer is used on its own here, without a laser, so it has to be given its pool by
    // hand.
    ParticleSystemLaser renderer;
    renderer.pool = engine::Ref<PoolSystem>(pools);
    std::vector<engine::Ref<engine::ParticleSystem>> active;
    renderer.AdjustPoolSize(active, 5, spark);
    ASSERT_EQ(active.size(), 5u);
    // `AdjustPoolSize` changes the list it is given, so a copy is needed to see what became of the
    // instances it drops.
    const std::vector<engine::Ref<engine::ParticleSystem>> all = active;
    renderer.AdjustPoolSize(active, 2, spark);
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0].Get(), all[0].Get());
    EXPECT_EQ(active[1].Get(), all[1].Get());
    for (std::size_t i = 2; i < 5; ++i)
        EXPECT_FALSE(all[i].Get()->sceneObject().activeSelf());
    // An instance destroyed under the list is replaced rather than left as a gap.
    engine::Object::Destroy(&all[0].Get()->sceneObject());
    // Destruction takes effect with the tick. The requested size then equals the list's size, so
    // an adjustment that merely compared counts would leave the dead entry in place.
    Tick();
    renderer.AdjustPoolSize(active, 2, spark);
    ASSERT_EQ(active.size(), 2u);
    EXPECT_NE(active[0].Get(), nullptr);
    EXPECT_NE(active[1].Get(), nullptr);
}

TEST_F(LaserTest, AMirrorStaysLitForThreeSecondsAfterTheBeamLeaves) {
    // The recorder is in place before the scene loads, so that no sound of the mirror is missed.
    RecordingPlayback& sounds = RecordSounds();
    ASSERT_NE(LoadLaser(Scene("Laser", 3, kLineRenderer)), nullptr);
    auto* mirror = Find("Mirror 1")->GetComponent<LaserDeflector>();
    Run(2.0);
    EXPECT_TRUE(mirror->IsActive());
    // Lit once for as long as the beam keeps hitting it: one loop, on the mirror.
    EXPECT_EQ(sounds.played, std::vector<std::string>{"DeflectionLoop 3D on Mirror 1"});
    // Switching the laser off ends the hits and starts the wait. The checks at 2.9 and 3.1 s lie
    // on either side of the three seconds.
    Find("Laser")->SetActive(false);
    Run(2.9);
    EXPECT_TRUE(mirror->IsActive());
    Run(0.2);
    EXPECT_FALSE(mirror->IsActive());
    EXPECT_FALSE(Find("Glow")->GetComponent<engine::ParticleSystem>()->isEmitting());
}

// Between the mirrors stands a unit; the agent's beam is armed once per committed attack.
TEST_F(LaserTest, AnArmedWeaponBurnsTheFirstUnitItsBeamMeetsOncePerCommit) {
    LaserWeapon* weapon = dynamic_cast<LaserWeapon*>(LoadLaser(Scene("LaserWeapon", 3, kLineRenderer, R"(,
        {"id": 7, "name": "Crab", "layer": 8, "transform": {"position": [-2.5, 0, 4.29289]}, "components": [
            {"type": "HazardTestUnit"}, {"type": "SphereCollider", "fields": {"radius": 0.5}}]},
        {"id": 8, "name": "Agent", "components": [{"type": "HazardTestAttacker"}]})")));
    ASSERT_NE(weapon, nullptr);
    Target* crab = Live("Crab");
    weapon->Setup(*Find("Agent")->GetComponent<HazardTestAttacker>());
    Run(0.1);
    EXPECT_EQ(crab->CurrentHealth(), 100);  // not armed
    // The crab's layer is in the hit mask but not in the deflect mask, so the beam ends on it.
    // Coming from +x, it meets the collider at -2.5 + 0.5 = -2.
    ExpectPoints({weapon->Points().back()}, {Vector3(-2.0f, 0, kMirror1.z)});

    // One call arms the beam for one hit. It stays on the crab for many frames of the next half
    // second, yet just one hit of 25 lands, and that hit disarms the weapon.
    weapon->DealDamage();
    Run(0.5);
    EXPECT_EQ(crab->CurrentHealth(), 75);
    EXPECT_FALSE(weapon->CanDealDamage());
    weapon->DealDamage();
    Run(0.1);
    EXPECT_EQ(crab->CurrentHealth(), 50);

    // A dead agent's beam hurts no one.
    engine::Object::Destroy(Find("Agent"));
    Tick();
    // The weapon was set up with the attacker that is now destroyed. Arming it again has to be
    // harmless, with no damage dealt in that attacker's name.
    weapon->DealDamage();
    Run(0.1);
    EXPECT_EQ(crab->CurrentHealth(), 50);
}

}  // namespace
}  // namespace vexa::test
