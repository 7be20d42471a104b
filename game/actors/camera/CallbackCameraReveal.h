// Shows a target and calls back on arrival and at the end of its stay, optionally blocking touches throughout.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/actors/camera/ICameraReveal.h"

namespace vexa {

class CallbackCameraReveal : public ICameraReveal {
public:
    // Either callback may be empty.
    CallbackCameraReveal(engine::Transform* target, std::function<void()> onRevealCallback,
                         std::function<void()> onCompleteCallback, float cameraStayDuration, bool blockTouch);

    engine::Transform* CameraTarget() const override { return _transform.Get(); }
    void StartReveal() override;
    engine::Routine RevealObject(engine::VirtualCamera& camera) override;
    void CancelReveal() override;

private:
    void InvokeComplete();

    std::function<void()> _onRevealCallback;
    std::function<void()> _onCompleteCallback;
    engine::Ref<engine::Transform> _transform;
    float _cameraStayDuration = 0.0f;  // real seconds
    bool _blockTouch = false;
    bool _blocking = false;  // the blocker this reveal showed is still up
};

}  // namespace vexa
