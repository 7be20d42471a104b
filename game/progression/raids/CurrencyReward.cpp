/*
 * Pays a fixed amount of one currency and describes it with an icon and a short text. The type and
 * amount are set by the constructor or through the reflected fields, and no method here changes
 * them.
 */
#include "game/progression/raids/CurrencyReward.h"

#include "engine/reflect/Reflect.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/services/The.h"

namespace vexa {

// Each call logs and pays the full amount again, as no record of payment is kept; the caller
// decides how often that happens.
void CurrencyReward::GetReward() const {
    AnalyticsEvents::LogCurrencyModified(_currencyType, _amount, "Encounter Reward");
    Currencies::ModifyCurrency(_currencyType, _amount, true);
}

SpriteRef CurrencyReward::GetRewardSprite() const {
    const GameResources* resources = The::TryResources();
    const vexa::LootDatabase* loot = resources != nullptr ? resources->LootDatabase() : nullptr;
    // An empty sprite stands in when the resources or the loot database are unavailable.
    return loot != nullptr ? loot->GetResourceIcon(_currencyType) : SpriteRef{};
}

std::string CurrencyReward::GetRewardDescription() const {
    // An amount of 250 reads "+250"; the sign is fixed text.
    return "+" + std::to_string(_amount);
}

void CurrencyReward::Reflect(engine::TypeBuilder<CurrencyReward>& t) {
    t.Base<EncounterReward>()
        .Field("_currencyType", &CurrencyReward::_currencyType)
        .Field("_amount", &CurrencyReward::_amount);
}

namespace {
const engine::TypeRegistrar<CurrencyReward> registrar("CurrencyReward");
}

}  // namespace vexa
