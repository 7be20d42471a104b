/*
 * Moves a proxy object every frame and lets the assigned listener ride on it as a child. Init
 * creates the proxy; Update then picks the follow target, advances the two focus timers and places
 * the proxy, in that order. The proxy snaps to its target in normal following and moves by a
 * spring while a focus or a return is under way. The focus calls only change state; the movement
 * itself comes with the next Update.
 */
#include "audio/Modules/DynamicListener/DynamicListener.h"

#include <algorithm>
#include <cstdio>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/DebugAudio.h"
#include "audio/Modules/Core/IAudioMixerControl.h"
#include "audio/Modules/DynamicListener/DynamicListenerHelper.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {
namespace {

// False when there is no audio object or no mixer control, so following then works as it does
// outside a cinematic.
bool InCinematic() {
    Audio* audio = Audio::Instance();
    IAudioMixerControl* mixer = audio != nullptr ? audio->MixerControl() : nullptr;
    return mixer != nullptr && mixer->MixerInCinematicState();
}

}  // namespace

DynamicListener::DynamicListener() = default;
DynamicListener::~DynamicListener() = default;

void DynamicListener::Init() {
    listenerManager_ = std::make_unique<ActiveListenerManager>();
    engine::SceneObject* proxy = engine::SceneObject::Create("AudioListenerParent");
    // The proxy has to outlive scene loads, because the listener becomes its child and would be
    // destroyed along with it.
    engine::SceneObject::DontDestroyOnLoad(proxy);
    proxyObject_ = proxy;
    if (engine::AudioListener* l = listener.Get()) {
        listenerManager_->SetActiveListener(l);
        l->transform().SetParent(&proxy->transform(), true);
    } else {
        DebugAudio::LogWarning("DynamicListener: no listener assigned; 3D sound is heard from wherever one is");
    }
    ChooseFollowTarget();
}

void DynamicListener::SetMainFollowTarget(DynamicListenerHelper* listenerHelper) {
    if (!IsInitialized()) return;
    // A null helper is accepted and hands the following back to the main camera.
    currentListenerHelper = listenerHelper;
}

void DynamicListener::MoveToFocusTarget(engine::Transform* target) {
    if (!IsInitialized() || target == nullptr) return;
    focusTarget = target;
    focusModeActive_ = true;
    isReturningFromFocus_ = false;
    // A negative delay means no automatic return, so a plain focus call also cancels a delay left
    // by an earlier one.
    autoReturnDelay = -1.0f;
    autoReturnTimer = 0.0f;
    velocity = engine::Vector3(0.0f);
}

void DynamicListener::MoveToFocusTargetAutoReturn(engine::Transform* target, float autoReturnAfterSeconds) {
    MoveToFocusTarget(target);
    // Set after the call above, which resets the delay to -1; set before it, the value would be
    // lost. Zero or a negative time leaves the focus without an automatic return.
    if (autoReturnAfterSeconds > 0.0f) {
        autoReturnDelay = autoReturnAfterSeconds;
        autoReturnTimer = 0.0f;
    }
}

void DynamicListener::ReturnFromFocusTarget() {
    if (!IsInitialized() || !focusModeActive_) return;
    focusTarget.Reset();
    focusModeActive_ = false;
    isReturningFromFocus_ = true;
    focusModeTimer = 0.0f;
    autoReturnTimer = 0.0f;
    autoReturnDelay = -1.0f;
    velocity = engine::Vector3(0.0f);
}

void DynamicListener::ChooseFollowTarget() {
    // The order of the checks is the priority: live focus target, cinematic camera, helper, main
    // camera. If the focus target is gone while focus mode is still on, the later choices apply,
    // and the proxy glides to them.
    if (focusModeActive_ && !focusTarget.IsNull()) {
        followTarget = focusTarget;
        return;
    }
    if (InCinematic()) {
        // Cleared first, so a cinematic without an enabled camera leaves no target and MoveProxy
        // keeps the proxy where it is.
        followTarget.Reset();
        for (engine::Camera* camera : engine::FindObjectsOfType<engine::Camera>()) {
            if (camera->isActiveAndEnabled()) {
                followTarget = &camera->transform();
                break;
            }
        }
        return;
    }
    if (DynamicListenerHelper* helper = currentListenerHelper.Get()) {
        followTarget = &helper->transform();
        return;
    }
    engine::Camera* camera = mainCamera.Get();
    followTarget = camera != nullptr ? &camera->transform() : nullptr;
}

void DynamicListener::Update() {
    if (!IsInitialized()) return;
    if (mainCamera.IsNull()) mainCamera = engine::Camera::main();
    ChooseFollowTarget();
    const float dt = engine::Time::deltaTime();
    // With the timeout on, the shorter of the two limits wins: at the default of 1 s, an automatic
    // return asked for after 3 s is cut short at about 1 s.
    if (useFocusModeTimeout && focusModeActive_) {
        focusModeTimer += dt;
        if (focusModeTimer >= focusModeTimeout) {
            char text[96];
            std::snprintf(text, sizeof text, "Focus mode timed out after %.1f s; returning to normal.",
                          static_cast<double>(focusModeTimer));
            DebugAudio::LogWarning(text);
            ReturnFromFocusTarget();
        }
    } else {
        focusModeTimer = 0.0f;
    }
    if (focusModeActive_ && autoReturnDelay >= 0.0f) {
        autoReturnTimer += dt;
        if (autoReturnTimer >= autoReturnDelay) {
            ReturnFromFocusTarget();
            autoReturnDelay = -1.0f;
            autoReturnTimer = 0.0f;
        }
    }
    MoveProxy(dt);
}

void DynamicListener::MoveProxy(float dt) {
    engine::SceneObject* proxy = proxyObject_.Get();
    const engine::Transform* target = followTarget.Get();
    if (proxy == nullptr || target == nullptr) return;
    engine::Transform& t = proxy->transform();
    const engine::Vector3 goal = target->position();
    if (focusModeActive_ || isReturningFromFocus_) {
        if (focusModeActive_) isReturningFromFocus_ = false;
        if (dt > 0.0f) {
            // A critically damped spring: fast at first, settling on the target without overshoot.
            const float omega = 2.0f / std::max(smoothTime, 0.0001f);
            // Worked example: smoothTime 0.3 gives omega 6.67, and with dt 0.02 x is 0.133 and e,
            // which stands in for exp(-x), is 0.875. From rest, 10 units away, step is 1.33, so
            // the new distance is 11.33 * 0.875, about 9.92.
            const float x = omega * dt;
            const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
            const engine::Vector3 old = t.position();
            const engine::Vector3 c = old - goal;
            const engine::Vector3 step = (velocity + omega * c) * dt;
            velocity = (velocity - omega * step) * e;
            engine::Vector3 next = goal + (c + step) * e;
            // A positive product means the step went past the goal: from 0 towards 1, a next of
            // 1.1 gives 1 * 0.1 > 0, so the proxy is put on 1 and stopped.
            if (glm::dot(goal - old, next - goal) > 0.0f) {
                next = goal;
                velocity = engine::Vector3(0.0f);
            }
            t.SetPosition(next);
        }
        // Within 0.01 units the return counts as done, and from the next frame the proxy snaps to
        // its target again.
        if (isReturningFromFocus_ && glm::distance(t.position(), goal) < 0.01f) isReturningFromFocus_ = false;
    } else {
        t.SetPosition(goal);
        velocity = engine::Vector3(0.0f);
    }
    // Unless firstPersonListener is set, the proxy keeps one fixed rotation and does not turn with
    // its target.
    t.SetRotation(firstPersonListener ? target->rotation() : engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

void DynamicListener::Reflect(engine::TypeBuilder<DynamicListener>& t) {
    t.Field("listener", &DynamicListener::listener)
        .Field("smoothTime", &DynamicListener::smoothTime)
        .Field("firstPersonListener", &DynamicListener::firstPersonListener)
        .Field("useFocusModeTimeout", &DynamicListener::useFocusModeTimeout)
        .Field("focusModeTimeout", &DynamicListener::focusModeTimeout);
}

namespace {
const engine::TypeRegistrar<DynamicListener> registrar("DynamicListener");
}

}  // namespace vexa
