/*
 * Runs pooled particle effects through their whole life with real frames: taken from the pool,
 * played, stopped, handed back and taken again. The tests hang on one chain: the particle system's
 * stop callback tells the effect that it is over, and the effect then returns itself to the pool
 * system it came from. An effect that did not come from a pool has nowhere to return to and stays
 * where it is. Game services have to be started before a pooled effect can be created, and
 * `Returned` relies on the pool system they yield.
 */
#include "game/core/vfx/PoolableVFX.h"

#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "framework/core/PoolSystem.h"
#include "game/core/config/GameResources.h"
#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

// A puff that emits for 0.5 s and whose particles live 0.25 s more, then reports its stop.
constexpr const char* kPuff = R"({"objects": [{"id": 1, "name": "Puff", "components": [
    {"type": "ParticleSystem", "fields": {"main": {"duration": 0.5, "loop": false, "startLifetime": 0.25,
                                                   "stopAction": "Callback"}}},
    {"type": "PoolableVFX"}]}]})";

// `puff` belongs to the loaded template itself, not to a copy in the scene, so it serves both as
// the argument to create from and as the value `Template()` must report.
class PoolableVFXTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        Write("templates/puff.json", kPuff);
        auto loaded = engine::Assets::LoadTemplate("templates/puff.json");
        ASSERT_TRUE(loaded) << loaded.error().message;
        puff = (*loaded)->root()->GetComponent<PoolableVFX>();
        ASSERT_NE(puff, nullptr);
    }
    // Being inactive is not enough: the effect must also hang under the pool system's transform.
    // `pools` is dereferenced here, so a test has to set it from `StartGameServices()` first.
    bool Returned(const PoolableVFX& vfx) const {
        return !vfx.sceneObject().activeSelf() && vfx.transform().parent() == &pools->transform();
    }

    PoolableVFX* puff = nullptr;
    PoolSystem* pools = nullptr;
};

TEST_F(PoolableVFXTest, AnEffectGoesBackToItsPoolWhenItsParticlesStopAndRunsItsCallbackThere) {
    pools = StartGameServices().pools;
    int returned = 0;
    PoolableVFX* vfx = PoolableVFX::CreateForGameplay(puff, [&] { ++returned; });
    ASSERT_NE(vfx, nullptr);
    EXPECT_TRUE(vfx->sceneObject().activeInHierarchy());
    EXPECT_EQ(vfx->Template(), puff);
    EXPECT_EQ(vfx->PoolSystem(), pools);
    Frames(40);  // 0.67 s: emission over, the last particles still alive
    EXPECT_FALSE(Returned(*vfx));
    EXPECT_EQ(returned, 0);
    // 50 frames make 0.83 s, past the 0.5 s of emission plus the 0.25 s the last particle lives.
    Frames(10);
    EXPECT_TRUE(Returned(*vfx));
    EXPECT_EQ(returned, 1);
    // The pool hands the same instance out again, playing from its start.
    PoolableVFX* again = PoolableVFX::CreateForGameplay(puff);
    EXPECT_EQ(again, vfx);
    EXPECT_TRUE(again->GetComponent<engine::ParticleSystem>()->isEmitting());
}

TEST_F(PoolableVFXTest, AnEffectPlacedInTheSceneIsNeverReturnedWhenItStops) {
    pools = StartGameServices().pools;
    // Instantiated directly instead of through `CreateForGameplay`, so no pool is behind this
    // copy. After 60 frames (1 s) its particles have stopped, yet it is still active and still a
    // root object.
    engine::SceneObject* placed = engine::Instantiate(puff->sceneObject());
    ASSERT_NE(placed, nullptr);
    Frames(60);
    EXPECT_FALSE(placed->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_TRUE(placed->activeSelf());
    EXPECT_EQ(placed->transform().parent(), nullptr);
}

TEST_F(PoolableVFXTest, TheEffectOfAKindComesFromTheTemplatesDatabaseAtThePositionAsked) {
    // The database has to be on disk before the resources that refer to it are loaded, and the
    // resources must exist before the services start with them.
    Write("assets/templates.json", R"({"type": "TemplatesDatabase", "fields": {
        "_poolableVfx": {"HitWood": {"template": "templates/puff.json"}}}})");
    auto* resources = LoadAsset<GameResources>(
        "assets/resources.json",
        R"({"type": "GameResources", "fields": {"_templatesDatabase": {"asset": "assets/templates.json"}}})");
    ASSERT_NE(resources, nullptr);
    pools = StartGameServices(resources).pools;
    PoolableVFX* vfx = PoolableVFX::CreateForGameplay(VFX::HitWood, engine::Vector3(3, 1, -2));
    ASSERT_NE(vfx, nullptr);
    EXPECT_EQ(vfx->transform().position(), engine::Vector3(3, 1, -2));
    Frames(50);
    EXPECT_TRUE(Returned(*vfx));
    // The database has no entry for `HitStone`, so the request yields null and not some other
    // effect.
    EXPECT_EQ(PoolableVFX::CreateForGameplay(VFX::HitStone, engine::Vector3()), nullptr);
}

TEST_F(PoolableVFXTest, WithoutAPoolSystemNothingIsCreated) {
    // This test never calls `StartGameServices()`, so both ways of creating find no pool system
    // and give null without instantiating anything.
    EXPECT_EQ(PoolableVFX::CreateForGameplay(puff), nullptr);
    EXPECT_EQ(PoolableVFX::CreateForUI(puff), nullptr);
}

}  // namespace
}  // namespace vexa::test
