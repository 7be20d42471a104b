// The listener module: carries the scene's listener on a proxy that sits on the follow target, on the cinematic
// camera during a cinematic, or glides to a focus target and back.
#pragma once

#include <memory>

#include "audio/Modules/Core/AudioModuleBase.h"
#include "audio/Modules/DynamicListener/ActiveListenerManager.h"
#include "audio/Modules/DynamicListener/IDynamicListener.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class AudioListener;
class Camera;
class SceneObject;
}  // namespace engine

namespace vexa {

class DynamicListener : public AudioModuleBase, public IDynamicListener {
public:
    DynamicListener();
    ~DynamicListener() override;

    engine::Ref<engine::AudioListener> listener;
    // Smaller is faster: the spring rate is 2 / smoothTime, so 0.3 gives about 6.7 per second.
    // Values below 0.0001 count as 0.0001, which keeps the division valid.
    float smoothTime = 0.3f;
    bool firstPersonListener = false;
    bool useFocusModeTimeout = true;
    // Seconds of focus mode before Update ends it with a warning; ignored while
    // useFocusModeTimeout is off.
    float focusModeTimeout = 1.0f;

    void Init() override;
    void SetMainFollowTarget(DynamicListenerHelper* listenerHelper) override;
    void MoveToFocusTarget(engine::Transform* target) override;
    void MoveToFocusTargetAutoReturn(engine::Transform* target, float autoReturnAfterSeconds) override;
    void ReturnFromFocusTarget() override;

    void Update() override;

    engine::SceneObject* proxyObject() const { return proxyObject_.Get(); }
    ActiveListenerManager* listenerManager() const { return listenerManager_.get(); }
    bool focusModeActive() const { return focusModeActive_; }
    bool isReturningFromFocus() const { return isReturningFromFocus_; }

    static void Reflect(engine::TypeBuilder<DynamicListener>& t);

protected:
    void InitModule() override { Init(); }
    const char* ModuleName() const override { return "DynamicListener"; }

private:
    void ChooseFollowTarget();
    void MoveProxy(float dt);

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<DynamicListenerHelper> currentListenerHelper;
    // Chosen anew in each Update. Null means the proxy stays put.
    engine::Ref<engine::Transform> followTarget;
    engine::Ref<engine::SceneObject> proxyObject_;
    std::unique_ptr<ActiveListenerManager> listenerManager_;
    // Kept apart from followTarget and the helper, so the normal target is still known when the
    // focus ends.
    engine::Ref<engine::Transform> focusTarget;
    bool focusModeActive_ = false;
    // The spring's speed, carried from frame to frame; zeroed when a focus starts or ends, so each
    // glide begins from rest.
    engine::Vector3 velocity{0.0f};
    // Never true together with focusModeActive_: starting a focus clears it, and ending one sets
    // it.
    bool isReturningFromFocus_ = false;
    float focusModeTimer = 0.0f;
    // Below zero means that no automatic return is pending.
    float autoReturnDelay = -1.0f;
    float autoReturnTimer = 0.0f;
};

}  // namespace vexa
