/*
 * Steps particle systems through simulated frames and checks when they stop emitting, when they
 * stop playing, and what the stop then sets off. Effects here share one timing: emission ends at 1
 * s and the last particles die by 1.5 s, so eight frames of 0.25 s outlast a play-once run. The
 * pooling component turns the stop callback into a deactivation, which lets a test activate the
 * object again and watch it replay.
 */
#include "engine/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/anim/IParticleSystemStopped.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::ParticleSystem;

// Counts the stops it hears and, like a pooled effect, puts its object away.
class ReturnsToPool : public engine::Component, public engine::IParticleSystemStopped {
public:
    int stops = 0;
    void OnParticleSystemStopped() override {
        ++stops;
        // Deactivating from inside the callback must not raise a second stop; the pool test relies
        // on this when it counts one stop per run.
        sceneObject().SetActive(false);
    }
};

class ParticleSystemTest : public vexa::test::EngineFixture {
protected:
    // Emits for 1 s, its particles live 0.5 s.
    ParticleSystem* Effect(const char* name, bool loop = false, engine::Transform* parent = nullptr) {
        auto* o = engine::SceneObject::Create(name, parent);
        // Adding the component already starts it playing, so the settings below reach a running
        // system before its first frame.
        auto* p = o->AddComponent<ParticleSystem>();
        p->main.duration = 1.0f;
        p->main.startLifetime = 0.5f;
        p->main.loop = loop;
        return p;
    }
};

TEST_F(ParticleSystemTest, APlayOnceSystemEmitsForItsDurationAndPlaysOnWhileItsParticlesLive) {
    ParticleSystem* p = Effect("Flash");
    EXPECT_TRUE(p->isPlaying());  // played on awake
    // Three frames reach 0.75 s, still emitting. The next ends emission at 1.0 s, 1.25 s still has
    // live particles, and 1.5 s has none.
    Frames(3, 0.25);
    EXPECT_TRUE(p->isEmitting());
    Tick(0.25);
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->isPlaying());
    Tick(0.25);
    EXPECT_TRUE(p->isPlaying());
    Tick(0.25);
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticleSystemTest, ALoopingSystemEmitsUntilStoppedAndClearEndsItAtOnce) {
    ParticleSystem* p = Effect("Flame", true);
    Frames(20, 0.25);
    EXPECT_TRUE(p->isEmitting());
    p->Stop();
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->isPlaying());  // the live particles finish
    p->Clear();
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticleSystemTest, TheCallbackStopActionReachesTheObjectsComponentsOnceAndPlayOnAwakeReplaysOnActivation) {
    ParticleSystem* p = Effect("Hit");
    p->main.stopAction = ParticleSystem::StopAction::Callback;
    auto* pool = p->sceneObject().AddComponent<ReturnsToPool>();
    Frames(8, 0.25);
    EXPECT_EQ(pool->stops, 1);
    EXPECT_FALSE(p->sceneObject().activeSelf());

    p->sceneObject().SetActive(true);  // taken from the pool again
    EXPECT_TRUE(p->isPlaying());
    // The replay starts from zero instead of resuming where the last run ended.
    EXPECT_FLOAT_EQ(p->time(), 0.0f);
    Frames(8, 0.25);
    EXPECT_EQ(pool->stops, 2);
}

TEST_F(ParticleSystemTest, DeactivatingStopsWithoutTheStopAction) {
    ParticleSystem* p = Effect("Hit");
    p->main.stopAction = ParticleSystem::StopAction::Callback;
    auto* pool = p->sceneObject().AddComponent<ReturnsToPool>();
    p->sceneObject().SetActive(false);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(pool->stops, 0);
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheChildrenUnlessToldNot) {
    ParticleSystem* root = Effect("Root", true);
    root->main.playOnAwake = false;
    ParticleSystem* child = Effect("Child", true, &root->transform());
    // Both systems began playing when they were added, before playOnAwake was cleared, so they are
    // stopped and emptied to give Play a silent start.
    root->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child->isPlaying());
    root->Play(false);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    root->Play();
    EXPECT_TRUE(child->isEmitting());
}

TEST_F(ParticleSystemTest, UnscaledSystemsRunUnderTimeScaleZero) {
    ParticleSystem* scaled = Effect("World");
    ParticleSystem* unscaled = Effect("Interface");
    unscaled->main.useUnscaledTime = true;
    engine::Time::SetTimeScale(0.0f);
    Frames(8, 0.25);
    // With scaled time frozen this one never gets through its first second, while the unscaled one
    // lives through its full 1.5 s.
    EXPECT_TRUE(scaled->isEmitting());
    EXPECT_FALSE(unscaled->isPlaying());
}

TEST_F(ParticleSystemTest, TheDisableStopActionDeactivatesTheObject) {
    ParticleSystem* p = Effect("Puff");
    p->main.stopAction = ParticleSystem::StopAction::Disable;
    Frames(8, 0.25);
    EXPECT_FALSE(p->sceneObject().activeSelf());
}

}  // namespace
