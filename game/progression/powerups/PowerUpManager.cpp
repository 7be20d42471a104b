/*
 * Answers queries about power-ups and keeps the static list of those running. The constructor adds
 * active types that are not listed yet, and GameUpdate drops listed ones that IsPowerUpActive no
 * longer reports. Activity itself is decided in PowerUpEvents, whose two events are exposed here
 * by reference, so a listener added through either class hears the same raise.
 */
#include "game/progression/powerups/PowerUpManager.h"

#include <algorithm>
#include <chrono>

#include "engine/core/ProcessState.h"
#include "engine/core/Saturating.h"
#include "framework/save/Save.h"
#include "framework/utils/Utils.h"
#include "game/core/powerups/PowerUpEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/TimeStampSave.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {
constexpr PowerUpType kAllTypes[] = {PowerUpType::BreakPowerUp};

// A missing save record reads as -1, the value IsFirstTimePowerUp takes for an end time never
// written.
std::int64_t SavedEndTime() {
    const TimeStampSave* save = Save::Instance().GetData<TimeStampSave>();
    return save != nullptr ? save->BreakPowerUpTimestamp() : -1;
}

const engine::ProcessReset reset{[] { PowerUpManager::ResetForTests(); }};
}  // namespace

std::vector<PowerUpType> PowerUpManager::activePowerUps;
engine::Event<PowerUpType>& PowerUpManager::OnPowerUpStart = PowerUpEvents::OnPowerUpStart;
engine::Event<PowerUpType>& PowerUpManager::OnPowerUpEnd = PowerUpEvents::OnPowerUpEnd;

PowerUpManager::PowerUpManager() {
    for (const PowerUpType type : kAllTypes) {
        // The list outlives a single manager; without the search, the next one constructed would
        // list the type a second time.
        if (IsPowerUpActive(type) &&
            std::find(activePowerUps.begin(), activePowerUps.end(), type) == activePowerUps.end())
            activePowerUps.push_back(type);
    }
}

bool PowerUpManager::IsPowerUpActive(PowerUpType type) {
    return PowerUpEvents::IsPowerUpActive(type);
}

int PowerUpManager::GetPowerUpMultiplier(PowerUpType type) {
    return type == PowerUpType::BreakPowerUp ? Remote::BreakPowerUpValue() : 1;
}

bool PowerUpManager::IsPowerUpButtonActive(PowerUpType) {
    return false;
}

void PowerUpManager::StartPowerUp(PowerUpType type) {
    if (std::find(activePowerUps.begin(), activePowerUps.end(), type) != activePowerUps.end()) return;
    // No type is ever started: the only one is permanent, so nothing is written or raised.
}

void PowerUpManager::InvokeStartEvent(PowerUpType type) {
    OnPowerUpStart.Raise(type);
}

void PowerUpManager::InvokeEndEvent(PowerUpType type) {
    OnPowerUpEnd.Raise(type);
}

bool PowerUpManager::IsFirstTimePowerUp(PowerUpType type) {
    return type == PowerUpType::BreakPowerUp && SavedEndTime() == -1;
}

std::string PowerUpManager::GetPowerUpTime(PowerUpType type) {
    if (type != PowerUpType::BreakPowerUp) return {};
    // Both times are in seconds: an end at 5000 with now at 3200 leaves 1800, half an hour. An end
    // of -1 gives -3201, a negative span.
    const std::int64_t now = The::TryLocalTimestamp().value_or(0);
    // An end time never written (-1) or already past shows as no time at all.
    return Utils::TimespanToString(std::chrono::seconds(engine::Saturating::Subtract(SavedEndTime(), now)), true, 2,
                                   false);
}

void PowerUpManager::GameUpdate(float) {
    // Collected first, because erasing inside the loop over activePowerUps would invalidate its
    // iterators.
    std::vector<PowerUpType> ended;
    for (const PowerUpType type : activePowerUps) {
        if (!IsPowerUpActive(type)) ended.push_back(type);
    }
    for (const PowerUpType type : ended)
        std::erase(activePowerUps, type);
}

void PowerUpManager::ResetForTests() {
    activePowerUps.clear();
}

}  // namespace vexa
