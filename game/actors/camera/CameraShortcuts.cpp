/*
 * Turns gameplay questions such as where a stat is raised or a currency is found into camera
 * reveals. The lookups end in Reveal, which wraps the target in a SimpleCameraReveal and hands it
 * to the level's camera manager.
 */
#include "game/actors/camera/CameraShortcuts.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/camera/SimpleCameraReveal.h"
#include "game/core/level/CurrencySources.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"
#include "game/core/utils/GameUtils.h"

namespace vexa {

bool CameraShortcuts::Reveal(engine::Transform* target, float stay) {
    if (target == nullptr) return false;
    const ILevelServices* level = The::TryLevelServices();
    CameraManager* cameras = level != nullptr ? level->CameraManager() : nullptr;
    if (cameras == nullptr) return false;
    cameras->DisplayPointOfInterest(std::make_shared<SimpleCameraReveal>(target, stay));
    // True means the reveal was handed over, not that it has been shown.
    return true;
}

void CameraShortcuts::ShowDeviceForPlayerStat(PlayerStat stat) {
    engine::Component* device = GameUtils::GetDeviceForPlayerStat(stat);
    if (device != nullptr) Reveal(&device->transform(), kStayDuration);
}

bool CameraShortcuts::ShowClosestCurrencySource(CurrencyType type) {
    // An unknown source arrives as a null transform, which Reveal turns into false.
    return Reveal(CurrencySources::GetClosestCurrencySourceTransform(type), kStayDuration);
}

}  // namespace vexa
