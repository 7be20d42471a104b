/*
 * Adds up the player's saved levels over the four listed AI power types and scales the sum by a
 * remote factor.
 */
#include "game/core/config/AiPowerCalculator.h"

#include <cstdint>

#include "engine/core/Saturating.h"
#include "framework/save/Save.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/PlayerSave.h"

namespace vexa {

// Gives 0 without a player save. Levels 3, 2, 0 and 1 at 10 per level give 60.
int AiPowerCalculator::GetCurrentAiPower() {
    const PlayerSave* player = Save::Instance().GetData<PlayerSave>();
    if (player == nullptr) return 0;
    std::int64_t levels = 0;
    for (AiPowerType type : {AiPowerType::Green, AiPowerType::Purple, AiPowerType::Red, AiPowerType::Yellow})
        levels += player->GetAiLevel(type);
    // Saturated: an edited save must not overflow into a negative power.
    const std::int64_t power =
        engine::Saturating::Multiply(levels, static_cast<std::int64_t>(Remote::AiPowerPerAiLevel()));
    return engine::Saturating::Narrow<int>(power);
}

}  // namespace vexa
