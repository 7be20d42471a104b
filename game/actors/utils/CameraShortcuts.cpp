/*
 * Resolves a player stat to its device and hands the camera manager a reveal of it, dropping the
 * request without a sound when the device, the level or its camera manager is absent.
 */
#include "game/actors/utils/CameraShortcuts.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/camera/SimpleCameraReveal.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"
#include "game/core/utils/GameUtils.h"

namespace vexa {

void CameraShortcuts::ShowDeviceForPlayerStat(PlayerStat stat) {
    engine::Component* device = GameUtils::GetDeviceForPlayerStat(stat);
    if (device == nullptr) return;
    const ILevelServices* level = The::TryLevelServices();
    CameraManager* cameras = level != nullptr ? level->CameraManager() : nullptr;
    if (cameras == nullptr) return;
    // The reveal gets the address of the device's own transform, so the device must outlive any
    // read through that pointer.
    cameras->DisplayPointOfInterest(std::make_shared<SimpleCameraReveal>(&device->transform(), kStayDuration));
}

}  // namespace vexa
