// A headless particle system: no particles are simulated one by one; it keeps whether it plays and emits, its
// time, and how long its last particles live, and runs its stop action when the last of them is gone. The renderer
// works out where the live particles are from its age (ParticleSprites).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

class ParticleSystem : public Component {
public:
    enum class StopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
    enum class StopBehavior { StopEmitting = 0, StopEmittingAndClear = 1 };

    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        // How long a particle lives: a stopped emitter plays on that long.
        float startLifetime = 5.0f;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
        StopAction stopAction = StopAction::None;

        static void Reflect(TypeBuilder<MainModule>& t);
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTimeMultiplier = 10.0f;

        static void Reflect(TypeBuilder<EmissionModule>& t);
    };
    struct ShapeModule {
        bool enabled = true;
        float radius = 1.0f;
        Vector3 position{0.0f};

        static void Reflect(TypeBuilder<ShapeModule>& t);
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;

    // The children's systems too, unless told otherwise. Playing a system that already emits changes nothing.
    void Play(bool withChildren = true);
    // Stops emitting; live particles finish unless the behaviour clears them.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    // Removes the live particles; a system that no longer emits is stopped by it.
    void Clear(bool withChildren = true);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_; }
    float time() const { return time_; }
    // Seconds since it started playing, never wrapped by a loop.
    float age() const { return age_; }
    // The age at which emission ended (infinite while it emits), and the age of the last clear: particles born
    // before it are gone.
    float emissionEndAge() const { return emissionEndAge_; }
    float clearedAge() const { return clearedAge_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Reflect(TypeBuilder<ParticleSystem>& t);

private:
    void PlayOne();
    void StopOne(StopBehavior behavior);
    void ClearOne();
    void Finish();

    float time_ = 0.0f;
    float particlesLeft_ = 0.0f;  // seconds until the last live particle dies, once emission ended
    float age_ = 0.0f;
    float emissionEndAge_ = 0.0f;
    float clearedAge_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
