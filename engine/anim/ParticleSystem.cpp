/*
 * Runs an effect as two flags and a few clocks. Playing sets both flags; emission ends through a
 * stop or, without looping, when Update passes the duration. From then on particlesLeft_ counts
 * down, and at zero Finish clears the flags and runs the stop action. The public calls pass the
 * work to the private per-system methods, for one system or for the children's too. The emission
 * end and the last clear are stored as points on age_, which is what ParticleSprites compares
 * birth times with.
 */
#include "engine/anim/ParticleSystem.h"

#include <cmath>
#include <limits>

#include "engine/anim/IParticleSystemStopped.h"
#include "engine/core/SafeCall.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlayOne();
        return;
    }
    for (ParticleSystem* system : sceneObject().GetComponentsInChildren<ParticleSystem>(false))
        system->PlayOne();
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    if (!withChildren) {
        StopOne(behavior);
        return;
    }
    for (ParticleSystem* system : sceneObject().GetComponentsInChildren<ParticleSystem>(true))
        system->StopOne(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
    if (!withChildren) {
        ClearOne();
        return;
    }
    for (ParticleSystem* system : sceneObject().GetComponentsInChildren<ParticleSystem>(true))
        system->ClearOne();
}

void ParticleSystem::PlayOne() {
    // Only a system that is still emitting is left alone; one whose last particles are fading goes
    // on and emits again.
    if (playing_ && emitting_) return;
    if (!playing_) {
        time_ = 0.0f;
        age_ = 0.0f;
        clearedAge_ = 0.0f;
    } else {
        // Emitting again after a stop starts a fresh stream; the fading ones are dropped, which is cheaper than
        // keeping the empty stretch between the two streams.
        clearedAge_ = age_;
    }
    // Infinity lets ParticleSprites take the smaller of this and the current age, so births run up
    // to now until emission really ends.
    emissionEndAge_ = std::numeric_limits<float>::infinity();
    playing_ = true;
    emitting_ = true;
    particlesLeft_ = 0.0f;
}

void ParticleSystem::StopOne(StopBehavior behavior) {
    if (!playing_) return;
    // Stopping again while the last particles fade must not restart their countdown, so the end of
    // emission is recorded once.
    if (emitting_) {
        emitting_ = false;
        // A particle may have been born at this very moment, so the wait is a full lifetime.
        particlesLeft_ = main.startLifetime;
        emissionEndAge_ = age_;
    }
    // Comes after emitting_ is cleared, so ClearOne sees a system that has ended emission and
    // finishes it at once.
    if (behavior == StopBehavior::StopEmittingAndClear) ClearOne();
}

void ParticleSystem::ClearOne() {
    particlesLeft_ = 0.0f;
    clearedAge_ = age_;
    // While it still emits, a clear only hides earlier births and the system plays on. Once
    // emission is over nothing is left to wait for, so the stop action runs now.
    if (playing_ && !emitting_) Finish();
}

void ParticleSystem::Finish() {
    // The flags drop before the action runs, so a callback that asks isPlaying() gets false, one
    // that calls Play starts afresh, and one that calls Clear does not enter Finish a second time.
    playing_ = false;
    emitting_ = false;
    particlesLeft_ = 0.0f;
    switch (main.stopAction) {
        case StopAction::None:
            break;
        case StopAction::Disable:
            // Disable and Destroy act on the whole scene object, not just on this component.
            sceneObject().SetActive(false);
            break;
        case StopAction::Destroy:
            Object::Destroy(&sceneObject());
            break;
        case StopAction::Callback: {
            // By index: a handler may return the object to a pool, which can add or remove components.
            const auto& components = sceneObject().components();
            // The size is read again on each pass, because a handler may change the list during
            // the loop.
            for (std::size_t i = 0; i < components.size(); ++i) {
                if (auto* handler = dynamic_cast<IParticleSystemStopped*>(components[i].get()))
                    SafeCall(components[i].get(), "a particle stop callback",
                             [handler] { handler->OnParticleSystemStopped(); });
            }
            break;
        }
    }
}

void ParticleSystem::OnEnable() {
    // Each activation starts an authored effect again, which is what pooled effects rely on.
    if (main.playOnAwake) PlayOne();
}

// Resets without going through Finish, so deactivating an effect does not run its stop action. The
// two age marks may stay stale here, as PlayOne sets both before the system plays again.
void ParticleSystem::OnDisable() {
    playing_ = false;
    emitting_ = false;
    particlesLeft_ = 0.0f;
    time_ = 0.0f;
    age_ = 0.0f;
}

void ParticleSystem::Update() {
    if (!playing_) return;
    const float dt = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    time_ += dt;
    age_ += dt;
    if (emitting_) {
        // A looping system's time runs within its cycle, starting again at each wrap.
        if (main.loop) {
            // Keeps the remainder, so with a duration of 5 a time of 5.1 becomes 0.1 and no time
            // is lost. A zero duration is skipped because fmod by zero gives NaN. age_ is not
            // wrapped.
            if (main.duration > 0.0f) time_ = std::fmod(time_, main.duration);
            return;
        }
        if (time_ < main.duration) return;
        emitting_ = false;
        // The last particles were born at the end of the duration.
        particlesLeft_ = main.startLifetime - (time_ - main.duration);
        // Subtracts the same overshoot from age_ instead of using the duration, since age_ can be
        // ahead of time_ if the system looped earlier.
        emissionEndAge_ = age_ - (time_ - main.duration);
    } else {
        particlesLeft_ -= dt;
    }
    // Also reached in the frame that ends emission, so a zero lifetime or a very long frame
    // finishes at once.
    if (particlesLeft_ <= 0.0f) Finish();
}

void ParticleSystem::MainModule::Reflect(TypeBuilder<MainModule>& t) {
    t.Field("duration", &MainModule::duration)
        .Field("loop", &MainModule::loop)
        .Field("startLifetime", &MainModule::startLifetime)
        .Field("useUnscaledTime", &MainModule::useUnscaledTime)
        .Field("playOnAwake", &MainModule::playOnAwake)
        .Field("startColor", &MainModule::startColor)
        .Field("stopAction", &MainModule::stopAction);
}

void ParticleSystem::EmissionModule::Reflect(TypeBuilder<EmissionModule>& t) {
    t.Field("enabled", &EmissionModule::enabled)
        .Field("rateOverTimeMultiplier", &EmissionModule::rateOverTimeMultiplier);
}

void ParticleSystem::ShapeModule::Reflect(TypeBuilder<ShapeModule>& t) {
    t.Field("enabled", &ShapeModule::enabled)
        .Field("radius", &ShapeModule::radius)
        .Field("position", &ShapeModule::position);
}

// Only the authored modules are reflected; the clocks and flags are left out as runtime state.
void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    t.Field("main", &ParticleSystem::main)
        .Field("emission", &ParticleSystem::emission)
        .Field("shape", &ParticleSystem::shape);
}

namespace {
const EnumRegistrar<ParticleSystem::StopAction> stopRegistrar("ParticleSystemStopAction",
                                                              {{"None", ParticleSystem::StopAction::None},
                                                               {"Disable", ParticleSystem::StopAction::Disable},
                                                               {"Destroy", ParticleSystem::StopAction::Destroy},
                                                               {"Callback", ParticleSystem::StopAction::Callback}});
const TypeRegistrar<ParticleSystem::MainModule> mainRegistrar("ParticleSystem.MainModule");
const TypeRegistrar<ParticleSystem::EmissionModule> emissionRegistrar("ParticleSystem.EmissionModule");
const TypeRegistrar<ParticleSystem::ShapeModule> shapeRegistrar("ParticleSystem.ShapeModule");
const TypeRegistrar<ParticleSystem> registrar("ParticleSystem");
}  // namespace

}  // namespace engine
