/*
 * Holds one replaceable search function for the whole process and answers currency queries through
 * it. A successful query can be turned into a camera reveal; an unset finder, a failed search or a
 * missing camera all end without one.
 */
#include "game/ui/buildings/CurrencySources.h"

#include <memory>
#include <utility>

#include "engine/core/ProcessState.h"
#include "engine/core/Transform.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/camera/SimpleCameraReveal.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {

CurrencySources::Finder& Current() {
    // Created at the first call, so it exists even if another static initialiser sets the finder
    // early.
    static CurrencySources::Finder finder;
    return finder;
}

const engine::ProcessReset reset{[] { CurrencySources::ResetForTests(); }};

}  // namespace

void CurrencySources::SetFinder(Finder finder) {
    Current() = std::move(finder);
}

engine::Transform* CurrencySources::GetClosestCurrencySourceTransform(CurrencyType type) {
    const Finder& finder = Current();
    return finder ? finder(type) : nullptr;
}

bool CurrencySources::ShowClosestCurrencySource(CurrencyType type) {
    engine::Transform* source = GetClosestCurrencySourceTransform(type);
    if (source == nullptr) return false;
    ILevelServices* level = The::TryLevelServices();
    CameraManager* cameras = level != nullptr ? level->CameraManager() : nullptr;
    if (cameras == nullptr) return false;
    // True means only that the reveal was handed to the camera manager, not that it has finished.
    cameras->DisplayPointOfInterest(std::make_shared<SimpleCameraReveal>(source, kRevealStay));
    return true;
}

void CurrencySources::ResetForTests() {
    // An empty function tests false, which makes later queries return null.
    Current() = nullptr;
}

}  // namespace vexa
