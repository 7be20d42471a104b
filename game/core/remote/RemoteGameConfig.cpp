#include "game/core/remote/RemoteGameConfig.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistry.h"

namespace vexa {

const engine::TypeInfo* RemoteGameConfig::RemoteConfigType() const {
    return engine::TypeRegistry::Find<RemoteGameConfig>();
}

void RemoteGameConfig::Reflect(engine::TypeBuilder<RemoteGameConfig>& t) {
    // Declaration order (the full form writes it so); downloaded documents are matched by name.
    t.Field("campFoodPerEnemy", &RemoteGameConfig::campFoodPerEnemy);
    t.Field("campRewardPowerMod", &RemoteGameConfig::campRewardPowerMod);
    t.Field("mutagenCooldown", &RemoteGameConfig::mutagenCooldown);
    t.Field("minionSpawnDuration", &RemoteGameConfig::minionSpawnDuration);
    t.Field("campInactiveTimeAfterDestruction", &RemoteGameConfig::campInactiveTimeAfterDestruction);
    t.Field("autosaveEnabled", &RemoteGameConfig::autosaveEnabled);
    t.Field("autosaveTimer", &RemoteGameConfig::autosaveTimer);
    t.Field("maxBodies", &RemoteGameConfig::maxBodies);
    t.Field("showRateUsAfterQuestIndex", &RemoteGameConfig::showRateUsAfterQuestIndex);
    t.Field("minSystemMemoryForHighSetting", &RemoteGameConfig::minSystemMemoryForHighSetting);
    t.Field("minGraphicsMemoryForHighSetting", &RemoteGameConfig::minGraphicsMemoryForHighSetting);
    t.Field("breakableHealthPerBreakPowerLevel", &RemoteGameConfig::breakableHealthPerBreakPowerLevel);
    t.Field("damageToBreakablePerBreakPowerLevel", &RemoteGameConfig::damageToBreakablePerBreakPowerLevel);
    t.Field("damageToShootablePerGearLevel", &RemoteGameConfig::damageToShootablePerGearLevel);
    t.Field("maxEvolutionLevel", &RemoteGameConfig::maxEvolutionLevel);
    t.Field("buildingActionTimerAdBoost", &RemoteGameConfig::buildingActionTimerAdBoost);
    t.Field("breakableHitArcHalfSize", &RemoteGameConfig::breakableHitArcHalfSize);
    t.Field("enemyHitArcHalfSize", &RemoteGameConfig::enemyHitArcHalfSize);
    t.Field("currencyAdRewardConfig", &RemoteGameConfig::currencyAdRewardConfig);
    t.Field("questIndexToUnlockBreakPowerButton", &RemoteGameConfig::questIndexToUnlockBreakPowerButton);
    t.Field("questIndexToUnlockEvoButton", &RemoteGameConfig::questIndexToUnlockEvoButton);
    t.Field("questIndexToUnlockGearPowerButton", &RemoteGameConfig::questIndexToUnlockGearPowerButton);
    t.Field("energyGenerationInterval", &RemoteGameConfig::energyGenerationInterval);
    t.Field("huntEnergyCost", &RemoteGameConfig::huntEnergyCost);
    t.Field("huntLeaveDelay", &RemoteGameConfig::huntLeaveDelay);
    t.Field("maxEnergy", &RemoteGameConfig::maxEnergy);
    t.Field("showNotEnoughBreakPowerPopover", &RemoteGameConfig::showNotEnoughBreakPowerPopover);
    t.Field("localNotificationsEnabled", &RemoteGameConfig::localNotificationsEnabled);
    t.Field("minSecondsForNotifications", &RemoteGameConfig::minSecondsForNotifications);
    t.Field("useAlternativeQuestsDatabase", &RemoteGameConfig::useAlternativeQuestsDatabase);
    t.Field("alternativeQuestsDatabaseId", &RemoteGameConfig::alternativeQuestsDatabaseId);
    t.Field("breakPowerUpValue", &RemoteGameConfig::breakPowerUpValue);
    t.Field("breakPowerUpRefreshRate", &RemoteGameConfig::breakPowerUpRefreshRate);
    t.Field("minQuestIndexToShowBreakPowerUp", &RemoteGameConfig::minQuestIndexToShowBreakPowerUp);
    t.Field("breakDamageEffectOnlyOnAction", &RemoteGameConfig::breakDamageEffectOnlyOnAction);
    t.Field("converterTimerAdBoost", &RemoteGameConfig::converterTimerAdBoost);
    t.Field("subtractedResourceListCount", &RemoteGameConfig::subtractedResourceListCount);
    t.Field("maxNestLevel", &RemoteGameConfig::maxNestLevel);
    t.Field("minQuestIndexToShowPurchasesButton", &RemoteGameConfig::minQuestIndexToShowPurchasesButton);
    t.Field("raidName", &RemoteGameConfig::raidName);
    t.Field("discordChannel", &RemoteGameConfig::discordChannel);
    t.Field("minionRespawnTime", &RemoteGameConfig::minionRespawnTime);
    t.Field("panCameraAfterQuestRequirementsMet", &RemoteGameConfig::panCameraAfterQuestRequirementsMet);
    t.Field("autoReviveInHunt", &RemoteGameConfig::autoReviveInHunt);
    t.Field("buildingActionTimerMultiplierByClaimedQuests",
            &RemoteGameConfig::buildingActionTimerMultiplierByClaimedQuests);
    t.Field("converterTimerMultiplier", &RemoteGameConfig::converterTimerMultiplier);
    t.Field("useAlternativeBreakPowerUpgradeRequirements",
            &RemoteGameConfig::useAlternativeBreakPowerUpgradeRequirements);
    t.Field("batchedAnalyticsSendInterval", &RemoteGameConfig::batchedAnalyticsSendInterval);
    t.Field("showConverterBubblePointers", &RemoteGameConfig::showConverterBubblePointers);
    t.Field("showMutagenFlowerBubblePointer", &RemoteGameConfig::showMutagenFlowerBubblePointer);
    t.Field("resourceCurrencyBlinkerRadius", &RemoteGameConfig::resourceCurrencyBlinkerRadius);
    t.Field("showRaidObjectiveEnemyPointers", &RemoteGameConfig::showRaidObjectiveEnemyPointers);
    t.Field("raidLoadQuestIds", &RemoteGameConfig::raidLoadQuestIds);
    t.Field("maxExpandedResourceListCount", &RemoteGameConfig::maxExpandedResourceListCount);
    t.Field("useOldStatButtonLayout", &RemoteGameConfig::useOldStatButtonLayout);
    t.Field("raidEncounterFov", &RemoteGameConfig::raidEncounterFov);
    t.Field("showSquadPowerDisplay", &RemoteGameConfig::showSquadPowerDisplay);
    t.Field("lootBoxRewardsConfig", &RemoteGameConfig::lootBoxRewardsConfig);
    t.Field("lootBoxRewardAmount", &RemoteGameConfig::lootBoxRewardAmount);
    t.Field("lootBoxWaitTime", &RemoteGameConfig::lootBoxWaitTime);
    t.Field("useLootBoxes", &RemoteGameConfig::useLootBoxes);
    t.Field("seedDropPerCamp", &RemoteGameConfig::seedDropPerCamp);
    t.Field("circuitDropPerCamp", &RemoteGameConfig::circuitDropPerCamp);
    t.Field("doAudioResetAfterAd", &RemoteGameConfig::doAudioResetAfterAd);
    t.Field("minutePriceInGems", &RemoteGameConfig::minutePriceInGems);
    t.Field("skipTimeByGems", &RemoteGameConfig::skipTimeByGems);
    t.Field("skipTimeByGemsInFull", &RemoteGameConfig::skipTimeByGemsInFull);
    t.Field("topUpResourcesByGems", &RemoteGameConfig::topUpResourcesByGems);
    t.Field("topUpResourcesByGemsInFull", &RemoteGameConfig::topUpResourcesByGemsInFull);
    t.Field("showResourceAdShortcut", &RemoteGameConfig::showResourceAdShortcut);
    t.Field("resourcePricesInGems", &RemoteGameConfig::resourcePricesInGems);
    t.Field("shopMeatPacks", &RemoteGameConfig::shopMeatPacks);
    t.Field("shopMutagenPacks", &RemoteGameConfig::shopMutagenPacks);
    t.Field("achievementsSettings", &RemoteGameConfig::achievementsSettings);
    t.Field("skinRewards", &RemoteGameConfig::skinRewards);
    t.Field("showMagnifyingGlassOnDeviceResources", &RemoteGameConfig::showMagnifyingGlassOnDeviceResources);
    t.Field("aiPowerPerAiLevel", &RemoteGameConfig::aiPowerPerAiLevel);
    t.Field("cloudSaveEnabled", &RemoteGameConfig::cloudSaveEnabled);
    t.Field("cloudSaveInterval", &RemoteGameConfig::cloudSaveInterval);
}

namespace {
const engine::TypeRegistrar<RemoteGameConfig> registrar("RemoteGameConfig");
}

}  // namespace vexa
