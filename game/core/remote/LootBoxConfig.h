// `LootBoxConfig`: what the loot box of one location offers, built from the remote loot-box tables on every ask.
#pragma once

#include "game/core/types/CurrencyType.h"

namespace vexa {

struct LootBoxConfig {
    CurrencyType currencyType = CurrencyType::Meat;
    int waitTime = 0;      // seconds the box pauses after a reward
    int rewardAmount = 0;  // given per rewarded ad
    int enableQuest = 0;   // offered once more than this many quests are claimed
    int disableQuest = 0;  // withdrawn once more than this many are claimed (ignored unless above enableQuest)

    bool operator==(const LootBoxConfig&) const = default;
};

}  // namespace vexa
