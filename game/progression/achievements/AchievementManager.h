// The lifetime achievement counters (enemy humans killed, breakables broken) over the achievement record, with their
// tier targets from the remote configuration. One instance, built on first use and dropped by Reset.
#pragma once

#include <memory>

#include "framework/save/RecordRef.h"
#include "game/core/remote/AchievementSettings.h"
#include "game/core/types/AchievementType.h"

namespace vexa {

class AchievementSave;

class AchievementManager {
public:
    // Built on first use from the remote settings and the store's achievement record.
    static AchievementManager& Instance();
    // The next Instance is built anew over the records and settings of that moment (the game reboot does this).
    static void Reset();

    // The counter grows by value (a negative value is refused: the counters only grow). The record is marked changed,
    // so that the store writes it before any flush: a flush that carries the reward of the deed carries its count too.
    void AddAchievement(AchievementType type, int value);
    // 0 for a type never counted.
    int GetAchievementStatus(AchievementType type) const;
    // The first achievement of that type in the settings; null when there is none.
    const Achievement* TryGetAchievement(AchievementType type) const;
    // Nothing is announced when a counter passes a target.
    void CheckAchievements() {}

    AchievementManager(const AchievementManager&) = delete;
    AchievementManager& operator=(const AchievementManager&) = delete;

private:
    AchievementManager();

    static inline std::unique_ptr<AchievementManager> _instance;
    AchievementSettings _settings;
    // Follows the store's record across its reloads (a cloud download), so no count goes to a dropped record.
    RecordRef<AchievementSave> _save;
};

}  // namespace vexa
