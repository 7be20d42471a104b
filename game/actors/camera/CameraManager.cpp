/*
 * Queues camera reveals, plays them one at a time and eases the player camera towards its defaults
 * plus requested offsets. DisplayPointOfInterest fills the queue, RevealNext takes from it while
 * no helper is active, and RevealWrapper carries the reveal through its states as a routine. When
 * it ends, the wrapper frees the active slot and sets _dirty, and a later Update starts the next
 * one. Init must run first, since it captures the default camera values and Update does nothing
 * before it.
 */
#include "game/actors/camera/CameraManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "framework/utils/Extensions.h"
#include "game/actors/camera/SimpleCameraReveal.h"
#include "game/core/level/HuntState.h"

namespace vexa {
namespace {

constexpr float kEaseSpeed = 1.5f;
constexpr float kStartRevealStay = 1.5f;

// Normalised linear interpolation along the shorter way, the factor kept to 0..1.
engine::Quaternion Nlerp(const engine::Quaternion& from, engine::Quaternion to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // A quaternion and its negation are the same rotation; a negative dot product means the blend
    // would take the long way round.
    if (glm::dot(from, to) < 0.0f) to = -to;
    const engine::Quaternion mixed(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                                   from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t);
    // A straight mix of unit quaternions is shorter than one: halfway between two with a dot
    // product of 0, its length is about 0.71.
    return glm::normalize(mixed);
}

}  // namespace

void CameraManager::Init(engine::Transform& player) {
    _initialized = true;
    VirtualCameraEntity* entity = _playerCameraEntity.Get();
    engine::VirtualCamera* cam = entity != nullptr ? entity->Camera() : nullptr;
    if (cam == nullptr) {
        engine::Log::Error(
            "The camera manager on '" + sceneObject().name() + "' has no player camera; set its _playerCameraEntity.",
            this);
    } else {
        cam->follow = engine::Ref<engine::Transform>(&player);
        cam->lookAt = engine::Ref<engine::Transform>(&player);
        _playerCamTransposer = engine::Ref<engine::CameraFraming>(cam->GetComponent<engine::CameraFraming>());
        // These defaults are the base that the offsets are added to, so they are read once here,
        // before any easing has moved the camera.
        _defaultCameraFov = cam->fieldOfView;
        if (engine::CameraFraming* framing = _playerCamTransposer.Get())
            _defaultCameraTrackOffset = framing->trackedObjectOffset;
        _defaultCameraEulerAngles = cam->transform().eulerAngles();
    }
    // The opening shot goes through the normal queue, so a running hunt suppresses it like any
    // other reveal.
    DisplayPointOfInterest(std::make_shared<SimpleCameraReveal>(&player, kStartRevealStay));
}

void CameraManager::DisplayPointOfInterest(std::shared_ptr<ICameraReveal> reveal) {
    if (reveal == nullptr || HuntState::huntActive) return;
    engine::Transform* target = reveal->CameraTarget();
    engine::Transform* playing =
        _activeCameraHelper != nullptr ? _activeCameraHelper->Reveal().CameraTarget() : nullptr;
    // A missing target is dropped even while another reveal plays: there would be nothing to show.
    if (target == playing || target == nullptr) return;
    // Duplicates are judged by target, not by reveal object: a second reveal of a waiting target
    // is dropped, along with its callbacks.
    for (const auto& waiting : _reveals)
        if (waiting->CameraTarget() == target) return;
    _reveals.push_back(std::move(reveal));
    RevealNext();
}

void CameraManager::RevealNext() {
    // Goes round again only when a reveal had no camera and was dropped. Once a helper is active
    // the loop ends, and the rest of the queue waits.
    while (_activeCameraHelper == nullptr && !_reveals.empty()) {
        std::shared_ptr<ICameraReveal> reveal = std::move(_reveals.front());
        _reveals.pop_front();
        VirtualCameraEntity* camera = GetCamera(reveal->CameraVariant());
        if (camera == nullptr) {
            engine::Log::WarningOnce("CameraManager.NoCamera",
                                     "The camera manager on '" + sceneObject().name() +
                                         "' has no camera for a reveal; the reveal is dropped.",
                                     this);
            continue;
        }
        // Stored before the routine starts, so a listener that queues another reveal on Started
        // finds this one playing and does not start a second.
        _activeCameraHelper = std::make_shared<PointOfInterestCameraHelper>(std::move(reveal), *camera, 0);
        _revealObject = {};
        _revealWrapper = StartRoutine(RevealWrapper(_activeCameraHelper));
    }
}

VirtualCameraEntity* CameraManager::GetCamera(CameraVariant variant) {
    switch (variant) {
        case CameraVariant::Player:
            return _playerCameraEntity.Get();
        case CameraVariant::LevelUp:
            return _levelUpCameraEntity.Get();
        default: {
            VirtualCameraEntity* camera = Extensions::PickModded(_poiCamerasEntities, _cameraIndex).Get();
            // Each call moves the turn on, even if the picked entry is empty, so asking for a
            // camera is not a free query.
            ++_cameraIndex;
            return camera;
        }
    }
}

// The helper is taken by value so that the routine shares its ownership; the reveal reference and
// the raw pointer in the wait condition stay valid across suspensions, even after
// _activeCameraHelper is cleared.
engine::Routine CameraManager::RevealWrapper(std::shared_ptr<PointOfInterestCameraHelper> helper) {
    ICameraReveal& reveal = helper->Reveal();
    RevealStateChanged.Raise(CameraRevealState::Started, reveal.CameraTarget());
    co_await engine::WaitUntil([h = helper.get()] { return h->Arrived(); });

    RevealStateChanged.Raise(CameraRevealState::Arrived, reveal.CameraTarget());
    if (VirtualCameraEntity* entity = helper->CameraEntity()) {
        if (engine::VirtualCamera* cam = entity->Camera()) {
            // The stay runs as its own routine and its handle is kept, so CancelReveals can stop
            // it separately from this wrapper.
            _revealObject = StartRoutine(reveal.RevealObject(*cam));
            co_await engine::WaitRoutine{_revealObject};
        }
    }

    RevealStateChanged.Raise(CameraRevealState::Returning, reveal.CameraTarget());
    helper->OnRevealEnded();
    // Clears the slot only if it still holds this helper, since a listener of Returning may have
    // changed it.
    if (_activeCameraHelper == helper) _activeCameraHelper.reset();
    co_await engine::NextFrame{};
    // With A playing and B waiting, A's end frees the slot, one frame passes, and the next Update
    // that sees this flag starts B.
    _dirty = true;
}

void CameraManager::CancelReveals() {
    // The slot is emptied first, so IsRevealing is already false when listeners hear of the
    // return, while the local pointer keeps the helper alive until then.
    if (std::shared_ptr<PointOfInterestCameraHelper> helper = std::exchange(_activeCameraHelper, nullptr)) {
        // Stopped rather than left waiting: its camera may become live again for a later reveal.
        StopRoutine(_revealWrapper);
        StopRoutine(_revealObject);
        _revealWrapper = {};
        _revealObject = {};
        helper->OnRevealCancelled();
        // Raised here because the stopped wrapper will no longer get to it.
        RevealStateChanged.Raise(CameraRevealState::Returning, helper->Reveal().CameraTarget());
    }
    _reveals.clear();
}

void CameraManager::AddCameraOverrideRequest(IRequestCameraOffset& request) {
    if (std::find(_cameraOverrideRequests.begin(), _cameraOverrideRequests.end(), &request) ==
        _cameraOverrideRequests.end())
        _cameraOverrideRequests.push_back(&request);
    UpdateCameraSettings();
}

void CameraManager::RemoveCameraOverrideRequest(IRequestCameraOffset& request) {
    std::erase(_cameraOverrideRequests, &request);
    UpdateCameraSettings();
}

// Each of field of view, position and rotation comes from the earliest request that supplies it.
// If the first request sets only a position and the second sets position and field of view, the
// first gives the position and the second the field of view. Settings are read only when a request
// is added or removed, so a requester that changes its values in between is not noticed.
void CameraManager::UpdateCameraSettings() {
    _cameraSettingsOffset = CameraSettingsOffset();
    bool fov = false;
    bool position = false;
    bool rotation = false;
    for (IRequestCameraOffset* request : _cameraOverrideRequests) {
        if (fov && position && rotation) break;
        const CameraSettingsOffset settings = request->GetCameraSettings();
        if (!fov && settings.HasFov()) {
            _cameraSettingsOffset.fovOffset = settings.fovOffset;
            fov = true;
        }
        if (!position && settings.HasPosition()) {
            _cameraSettingsOffset.positionOffset = settings.positionOffset;
            position = true;
        }
        if (!rotation && settings.HasRotation()) {
            _cameraSettingsOffset.rotationOffset = settings.rotationOffset;
            rotation = true;
        }
    }
}

void CameraManager::Update() {
    if (!_initialized) return;
    if (_dirty) {
        RevealNext();
        _dirty = false;
    }
    EaseTowardsSettings();
}

void CameraManager::EaseTowardsSettings() {
    VirtualCameraEntity* entity = _playerCameraEntity.Get();
    engine::VirtualCamera* cam = entity != nullptr ? entity->Camera() : nullptr;
    if (cam == nullptr) return;
    // A frame of 0.02 s closes 0.03 of the remaining gap: from 60 towards 70 the field of view
    // moves to 60.3. Frames longer than about 0.67 s are clamped to land on the target instead of
    // passing it.
    const float step = engine::Time::deltaTime() * kEaseSpeed;
    const float t = std::clamp(step, 0.0f, 1.0f);
    cam->fieldOfView += (_defaultCameraFov + _cameraSettingsOffset.fovOffset - cam->fieldOfView) * t;
    if (engine::CameraFraming* framing = _playerCamTransposer.Get())
        framing->trackedObjectOffset +=
            (_defaultCameraTrackOffset + _cameraSettingsOffset.positionOffset - framing->trackedObjectOffset) * t;
    engine::Transform& camTransform = cam->transform();
    camTransform.SetRotation(
        Nlerp(camTransform.rotation(),
              engine::math::Euler(_defaultCameraEulerAngles + _cameraSettingsOffset.rotationOffset), step));
}

void CameraManager::Reflect(engine::TypeBuilder<CameraManager>& t) {
    t.Base<BaseCameraManager>()
        .Field("_playerCameraEntity", &CameraManager::_playerCameraEntity)
        .Field("_levelUpCameraEntity", &CameraManager::_levelUpCameraEntity)
        .Field("_poiCamerasEntities", &CameraManager::_poiCamerasEntities);
}

namespace {
const engine::TypeRegistrar<CameraManager> registrar("CameraManager");
}

}  // namespace vexa
