// The per-frame effect helpers: the foliage's player position and the particle clearer.
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/app/Shader.h"
#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "game/core/vfx/ClearParticlesOnDistanceThreshold.h"
#include "game/core/vfx/PlayerFoliageMover.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

class SmallVfxBehavioursTest : public ContentFixture {
protected:
    // Uses `EXPECT_TRUE` because gtest's fatal `ASSERT` macros only work in functions returning
    // void. A failed load therefore gives null, which the tests check before they use the object.
    engine::SceneObject* Load(const char* text) {
        Write("templates/thing.json", text);
        auto loaded = engine::Assets::LoadTemplate("templates/thing.json");
        EXPECT_TRUE(loaded) << loaded.error().message;
        return loaded ? engine::Instantiate(**loaded) : nullptr;
    }
};

TEST_F(SmallVfxBehavioursTest, TheFoliageSeesThePlayerWhereHeMovedAndNotBefore) {
    // Shader globals are reached through static calls and belong to no object of the test, so they
    // are reset to keep an earlier value of `_PlayerPos` from passing for this player's.
    engine::Shader::ResetForTests();
    engine::SceneObject* player = Load(R"({"objects": [{"id": 1, "name": "Player",
        "components": [{"type": "PlayerFoliageMover"}]}]})");
    ASSERT_NE(player, nullptr);
    player->transform().SetPosition(engine::Vector3(4, 1, -3));
    Tick();
    EXPECT_EQ(engine::Shader::GetGlobalVector("_PlayerPos"), engine::Vector4(4, 1, -3, 0));
    // Another writer changes the value; a player standing still does not write it back.
    engine::Shader::SetGlobalVector("_PlayerPos", engine::Vector4(0));
    // The zero written from outside must survive this frame: the mover publishes on a change of
    // position, not on every frame.
    Tick();
    EXPECT_EQ(engine::Shader::GetGlobalVector("_PlayerPos"), engine::Vector4(0));
    player->transform().SetPosition(engine::Vector3(5, 1, -3));
    Tick();
    EXPECT_EQ(engine::Shader::GetGlobalVector("_PlayerPos"), engine::Vector4(5, 1, -3, 0));
}

TEST_F(SmallVfxBehavioursTest, ParticlesThatJumpFurtherThanTheThresholdInOneFrameStartAfresh) {
    engine::SceneObject* trail = Load(R"({"objects": [{"id": 1, "name": "Sparks", "components": [
        {"type": "ParticleSystem"},
        {"type": "ClearParticlesOnDistanceThreshold", "fields": {
            "_particleSystem": {"object": 1, "component": "ParticleSystem"}, "_distanceThresholdPerFrame": 2}}]}]})");
    ASSERT_NE(trail, nullptr);
    auto* particles = trail->GetComponent<engine::ParticleSystem>();
    // 30 frames are about 0.5 s of playing, enough to tell a system that carries on from one that
    // starts over.
    Frames(30);
    const float before = particles->time();
    ASSERT_GT(before, 0.4f);
    // 1.5 units is below the threshold of 2, so the play time just keeps growing.
    trail->transform().SetPosition(engine::Vector3(1.5f, 0, 0));  // a small step keeps the particles
    Tick();
    EXPECT_GT(particles->time(), before);
    trail->transform().SetPosition(engine::Vector3(4.0f, 0, 0));  // 2.5 units in one frame
    Tick();
    EXPECT_TRUE(particles->isEmitting());
    // The restart puts the time back to about one frame (0.017 s); without it the value would be
    // above 0.5 s.
    EXPECT_LT(particles->time(), 0.05f);
}

}  // namespace
}  // namespace vexa::test
