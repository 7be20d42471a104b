// The live particles the renderer draws, worked out from a system's age: how many there are in a steady stream,
// that a stop lets them fade out over their life, that a clear removes them at once, and that they stay on their
// emitter's disc and rise.
#include "engine/anim/ParticleSprites.h"

#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::ParticleSprites;
using engine::ParticleSystem;
using engine::Vector3;

class ParticleSpritesTest : public vexa::test::EngineFixture {
protected:
    // 10 a second, each living 0.5 s, from a disc of radius 2 around (5, 0, 0).
    ParticleSystem* Stream(bool loop = true) {
        auto* o = engine::SceneObject::Create("Smoke");
        o->transform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
        auto* p = o->AddComponent<ParticleSystem>();
        p->main.duration = 1.0f;
        p->main.startLifetime = 0.5f;
        p->main.loop = loop;
        p->main.startColor = engine::Color{1.0f, 0.5f, 0.0f, 1.0f};
        p->emission.rateOverTimeMultiplier = 10.0f;
        p->shape.radius = 2.0f;
        return p;
    }
};

TEST_F(ParticleSpritesTest, ASteadyStreamHoldsRateTimesLifeParticlesOnItsDiscRisingAndFading) {
    ParticleSystem* p = Stream();
    Frames(30, 0.1);  // three seconds, well past the first particles' life
    const auto sprites = ParticleSprites::Live(*p);
    ASSERT_EQ(sprites.size(), 5u);
    for (const auto& s : sprites) {
        const Vector3 off = s.position - Vector3(5.0f, 0.0f, 0.0f);
        EXPECT_LE(off.x * off.x + off.z * off.z, 4.0f + 1e-3f);
        EXPECT_GE(off.y, 0.0f);
        EXPECT_LT(off.y, ParticleSprites::kRiseSpeed * 0.5f + 1e-3f);
        EXPECT_GT(s.color.a, 0.0f);
        EXPECT_LE(s.color.a, 1.0f);
    }
    // The newest first: it has risen least and faded least.
    EXPECT_LE(sprites.front().position.y, sprites.back().position.y);
    EXPECT_GE(sprites.front().color.a, sprites.back().color.a);
}

TEST_F(ParticleSpritesTest, AStopLetsTheParticlesFadeOverTheirLifeAndAClearRemovesThemAtOnce) {
    ParticleSystem* p = Stream();
    Frames(10, 0.1);
    p->Stop();
    EXPECT_FALSE(ParticleSprites::Live(*p).empty());
    Frames(3, 0.1);
    const auto fewer = ParticleSprites::Live(*p);
    EXPECT_FALSE(fewer.empty());
    EXPECT_LT(fewer.size(), 5u);
    p->Clear();
    EXPECT_TRUE(ParticleSprites::Live(*p).empty());

    ParticleSystem* q = Stream();
    Frames(10, 0.1);
    q->Clear();  // still emitting: the old ones go, new ones keep coming
    EXPECT_LE(ParticleSprites::Live(*q).size(), 1u);
    Frames(3, 0.1);
    EXPECT_GE(ParticleSprites::Live(*q).size(), 2u);
}

TEST_F(ParticleSpritesTest, TheSameAgeGivesTheSameParticlesAndAStoppedOrDisabledSystemNone) {
    ParticleSystem* a = Stream();
    ParticleSystem* b = Stream();
    Frames(17, 0.1);
    const auto first = ParticleSprites::Live(*a), second = ParticleSprites::Live(*b);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_FLOAT_EQ(first[i].position.x, second[i].position.x);
        EXPECT_FLOAT_EQ(first[i].position.z, second[i].position.z);
    }
    // Not every particle on one spot.
    EXPECT_NE(first.front().position.x, first.back().position.x);

    ParticleSystem* once = Stream(false);  // emits for one second, then its last particles fade
    Frames(20, 0.1);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(ParticleSprites::Live(*once).empty());
    a->sceneObject().SetActive(false);
    EXPECT_TRUE(ParticleSprites::Live(*a).empty());
}

TEST_F(ParticleSpritesTest, ADenseStreamIsCappedToItsNewestParticles) {
    ParticleSystem* p = Stream();
    p->emission.rateOverTimeMultiplier = 5000.0f;
    Frames(10, 0.1);
    const auto sprites = ParticleSprites::Live(*p, 64);
    ASSERT_EQ(sprites.size(), 64u);
    EXPECT_GT(sprites.front().color.a, 0.99f);
}

}  // namespace
