// Something the camera manager shows: where the camera goes, on which camera, what happens as it starts to move and
// while it stays.
#pragma once

#include "engine/core/Routine.h"
#include "game/actors/camera/CameraVariant.h"

namespace engine {
class Transform;
class VirtualCamera;
}  // namespace engine

namespace vexa {

class ICameraReveal {
public:
    virtual ~ICameraReveal() = default;

    // What the camera moves to; null (or destroyed) when there is nothing to show.
    virtual engine::Transform* CameraTarget() const = 0;
    virtual int Priority() const { return 100; }
    virtual vexa::CameraVariant CameraVariant() const { return vexa::CameraVariant::PointOfInterest; }
    // Once, as the camera starts moving to the target.
    virtual void StartReveal() = 0;
    // Runs once the camera has arrived; its end sends the camera back.
    virtual engine::Routine RevealObject(engine::VirtualCamera& camera) = 0;
    // The reveal was cancelled after its start: give back whatever the start set up that the stay has not given back
    // yet, so a cancelled reveal never leaves the game blocked or paused.
    virtual void CancelReveal() {}
};

}  // namespace vexa
