// A game scene for combat tests: a provider whose world-text manager shows damage numbers, a target kind with an
// authored maximum health that notes its deaths, and a recorder of the order in which a target's events arrive.
#pragma once

#include <string>
#include <vector>

#include "audio/Modules/Playback/AudioPlayback.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/WorldText.h"
#include "framework/core/IServiceProvider.h"
#include "framework/core/PoolSystem.h"
#include "game/actors/targets/IAttackInfoProvider.h"
#include "game/actors/targets/Target.h"
#include "game/core/services/IVexaServicesProvider.h"
#include "game/core/services/The.h"
#include "game/core/ui/FloatingWorldTextsManager.h"
#include "tests/game/core/services/TestServices.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {

using CombatServices = TestServices;

// A target whose maximum health is set by the test (and authored as "maxHealth"); it notes each OnDeath.
class TestTarget : public Target {
public:
    int maxHealth = 100;
    int deaths = 0;
    std::vector<std::string>* log = nullptr;

    int MaxHealth() const override { return maxHealth; }
    static void Reflect(engine::TypeBuilder<TestTarget>& t);

protected:
    void OnDeath(const IAttackInfoProvider& attack) override {
        ++deaths;
        if (log != nullptr) log->push_back("OnDeath " + std::to_string(attack.Damage()));
    }
};

// Notes what would sound: the effect's name, "3D" or "2D", and where (the followed object's name, or "at x,y,z").
// The real playback module with its three plays noted instead of sounded.
class RecordingPlayback : public AudioPlayback {
public:
    engine::AudioSource* Play3D(SoundEffect* effect, engine::Transform* target, float, engine::Transform*, bool, int,
                                float, float) override;
    engine::AudioSource* Play3D(SoundEffect* effect, const engine::Vector3& position, float, engine::Transform*, bool,
                                int, float, float) override;
    engine::AudioSource* Play2D(SoundEffect* effect, float, bool, int, const engine::Object* context,
                                engine::Transform*, float, float) override;
    std::vector<std::string> played;
};

class TargetFixture : public ContentFixture {
protected:
    void SetUp() override;

    // A live, active target of `maxHealth` at `position`, its events noted in `log`.
    TestTarget* MakeTarget(int maxHealth, engine::Vector3 position = engine::Vector3(0.0f));
    // Notes HealthChanged, DamageReceived and Died of the target in `log`.
    void Record(Target& target);
    // The damage numbers on screen now.
    static std::vector<engine::WorldText*> Numbers() { return engine::FindObjectsOfType<engine::WorldText>(); }

    // Writes a sound definition at `contentPath` and loads it under `name`, as the recorder reports it.
    SoundEffect* Sound(const std::string& contentPath, const std::string& name);
    // An audio singleton whose playback notes every sound.
    RecordingPlayback& RecordSounds();

    CombatServices* services = nullptr;
    std::vector<std::string> log;
};

}  // namespace vexa::test
