// The level's camera: the player camera that follows the player, the reveals other parts queue and play one at a
// time on the level-up or point-of-interest cameras, and the offset requests eased into the player camera.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/camera/CameraFraming.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/core/BaseCameraManager.h"
#include "game/actors/camera/CameraRevealState.h"
#include "game/actors/camera/CameraSettingsOffset.h"
#include "game/actors/camera/ICameraReveal.h"
#include "game/actors/camera/IRequestCameraOffset.h"
#include "game/actors/camera/PointOfInterestCameraHelper.h"
#include "game/actors/camera/VirtualCameraEntity.h"

namespace vexa {

class CameraManager : public BaseCameraManager {
public:
    // Each step of a reveal, with the reveal's camera target read at that step.
    engine::Event<CameraRevealState, engine::Transform*> RevealStateChanged;

    // Once the scenes have loaded: the player camera follows the player's transform and the level opens on it.
    void Init(engine::Transform& player);
    // Queues the reveal unless a hunt runs, its target is missing, or it shows what plays or waits already.
    void DisplayPointOfInterest(std::shared_ptr<ICameraReveal> reveal);
    // Ends the playing reveal at once (its camera returns, its start is undone) and drops the waiting ones.
    void CancelReveals();
    bool IsRevealing() const { return _activeCameraHelper != nullptr; }
    // Point-of-interest cameras are handed out in turn.
    VirtualCameraEntity* GetCamera(CameraVariant variant);

    // Requesters remove themselves before they go.
    void AddCameraOverrideRequest(IRequestCameraOffset& request);
    void RemoveCameraOverrideRequest(IRequestCameraOffset& request);
    const CameraSettingsOffset& CameraSettings() const { return _cameraSettingsOffset; }

    void Update() override;

    static void Reflect(engine::TypeBuilder<CameraManager>& t);

private:
    void RevealNext();
    engine::Routine RevealWrapper(std::shared_ptr<PointOfInterestCameraHelper> helper);
    void UpdateCameraSettings();
    void EaseTowardsSettings();

    engine::Ref<VirtualCameraEntity> _playerCameraEntity;
    engine::Ref<VirtualCameraEntity> _levelUpCameraEntity;
    std::vector<engine::Ref<VirtualCameraEntity>> _poiCamerasEntities;
    std::shared_ptr<PointOfInterestCameraHelper> _activeCameraHelper;
    std::deque<std::shared_ptr<ICameraReveal>> _reveals;
    int _cameraIndex = 0;
    bool _dirty = false;
    bool _initialized = false;
    std::vector<IRequestCameraOffset*> _cameraOverrideRequests;
    float _defaultCameraFov = 0.0f;
    engine::Vector3 _defaultCameraTrackOffset{0.0f};
    engine::Vector3 _defaultCameraEulerAngles{0.0f};
    CameraSettingsOffset _cameraSettingsOffset;
    engine::Ref<engine::CameraFraming> _playerCamTransposer;
    // The playing reveal's wrapper and its stay, so a cancel can stop both.
    engine::RoutineHandle _revealWrapper;
    engine::RoutineHandle _revealObject;
};

}  // namespace vexa
