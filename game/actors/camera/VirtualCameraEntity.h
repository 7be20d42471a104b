// One virtual camera of the level's rig, which tells when the brain has finished blending to it.
#pragma once

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class VirtualCameraEntity : public engine::Component {
public:
    // Raised with the camera once it is live and the brain no longer blends to it.
    engine::Event<engine::VirtualCamera*> BlendFinished;

    engine::VirtualCamera* Camera() const { return _cam.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<VirtualCameraEntity>& t);

private:
    void OnCameraBecameLive();

    engine::Ref<engine::CameraBrain> _brain;
    engine::Ref<engine::VirtualCamera> _cam;
    bool _waitForBlendFinish = false;
    engine::Subscription _becameLive;
};

}  // namespace vexa
