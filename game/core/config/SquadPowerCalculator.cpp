/*
 * Sums squad power from the save and the configuration: the nest's part first, then the share of
 * each friendly minion type. A missing save, configuration or minion description counts as 0
 * instead of failing, so a result of 0 may also mean that data is absent. Sums run in 64 bits and
 * are narrowed to int at the end.
 */
#include "game/core/config/SquadPowerCalculator.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Saturating.h"
#include "framework/save/Save.h"
#include "game/core/config/GameResources.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/services/The.h"
#include "game/core/utils/GameUtils.h"

namespace vexa {
namespace {

GameResources* Resources() {
    return The::TryResources();
}

VexaBaseSave* BaseSave() {
    GameProgressSave* progress = Save::Instance().GetData<GameProgressSave>();
    return progress != nullptr ? &progress->GetBaseSave() : nullptr;
}

// The increases of nest level indices 0 to nestLevel - 1. Past the config's end its last entry repeats; that part
// is counted in one step, so an edited level cannot stall the game.
std::int64_t NestSquadPower(int nestLevel) {
    // Each link of the chain may be null, so each is tested before the next is followed.
    GameResources* resources = Resources();
    GlobalConfigs* configs = resources != nullptr ? resources->GlobalConfigs() : nullptr;
    const NestUpgradesConfig* nest = configs != nullptr ? configs->NestUpgradesConfig() : nullptr;
    if (nest == nullptr || nest->NestLevelCount() == 0 || nestLevel <= 0) return 0;
    const int count = nest->NestLevelCount();
    std::int64_t total = 0;
    for (int index = 0; index < std::min(nestLevel, count); ++index)
        total += nest->GetNestLevelInfo(index).GetSquadPowerIncrease();
    // With 3 configured entries and nest level 5, the loop adds entries 0, 1 and 2, and this adds
    // entry 2 twice more. The cast comes first so that the product is formed in 64 bits.
    if (nestLevel > count) {
        total +=
            static_cast<std::int64_t>(nestLevel - count) * nest->GetNestLevelInfo(count - 1).GetSquadPowerIncrease();
    }
    return total;
}

}  // namespace

int SquadPowerCalculator::GetCurrentSquadPower() {
    VexaBaseSave* base = BaseSave();
    if (base == nullptr) return 0;
    std::int64_t total = NestSquadPower(base->NestLevel());
    for (AgentType type : GameUtils::GetAllFriendlyTypes())
        total += GetMinionSquadPower(type, 0);
    return engine::Saturating::Narrow<int>(std::max<std::int64_t>(0, total));
}

// The result is the whole share at the shifted level, not the gain: at saved level 3, offset 0
// gives 2 increases and offset 1 gives 3.
int SquadPowerCalculator::GetMinionSquadPower(AgentType type, int levelOffset) {
    VexaBaseSave* base = BaseSave();
    if (base == nullptr) return 0;
    // Widened before the addition so that a huge saved level plus the offset cannot overflow int.
    const std::int64_t level = static_cast<std::int64_t>(base->GetMinionSave(type).Level()) + levelOffset;
    if (level <= 1) return 0;
    GameResources* resources = Resources();
    UnitsDatabase* units = resources != nullptr ? resources->UnitsDatabase() : nullptr;
    const MinionInfo* info = units != nullptr ? units->GetMinionInfo(type) : nullptr;
    if (info == nullptr) return 0;
    return engine::Saturating::Narrow<int>(
        engine::Saturating::Multiply(static_cast<std::int64_t>(info->SquadPowerIncreasePerLevel()), level - 1));
}

}  // namespace vexa
