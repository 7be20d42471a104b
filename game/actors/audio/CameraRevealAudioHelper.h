// Moves the audio listener to what a camera reveal shows while the camera is on its way there, and back when the
// camera returns.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/camera/CameraRevealState.h"

namespace engine {
class Transform;
}

namespace vexa {

class CameraRevealAudioHelper : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    void CameraManagerOnRevealStateChanged(CameraRevealState state, engine::Transform* target);

    static void Reflect(engine::TypeBuilder<CameraRevealAudioHelper>& t);

private:
    engine::Subscription _revealStateChanged;
};

}  // namespace vexa
