/*
 * Describes the remote configuration record to the reflection layer and judges the numbers stored
 * in it. Reflect ties the fields to their keys, and the registrar at the end makes the type
 * available to RemoteConfigType, which hands the description out. CheckRemoteValue works on the
 * record itself: it looks a key up in two rule tables, reads the field through a member pointer
 * and answers with an empty string or with the range it expected. A value must therefore be in its
 * field before it is checked. The key strings tie the parts together, so a rule spelled
 * differently from its field's key would not be applied.
 */
#include "game/core/remote/RemoteGameConfig.h"

#include <cmath>
#include <limits>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistry.h"

namespace vexa {

namespace {

// Stands for "no upper limit" in an integer row: no int can exceed it, so only the lower bound can
// fail there. For floats the same number is a real limit, because a float can be far larger.
constexpr int kMaxInt = std::numeric_limits<int>::max();

// One range for one integer field. The field is a pointer to member, which belongs to no
// particular instance, so one constant table serves whichever record CheckRemoteValue is called
// on.
struct IntRule {
    const char* key;
    int RemoteGameConfig::*field;
    // Both ends are allowed: with bounds 1 and 179, the values 1 and 179 pass while 0 and 180 are
    // refused.
    int min;
    int max;
};

// Carries no bounds of its own, since the float rows share the range 0 to kMaxInt, which
// CheckRemoteValue applies directly.
struct FloatRule {
    const char* key;
    float RemoteGameConfig::*field;
};

// What the game does with each number: below 0 no count, cap, price, index, size or time can be meant. The flags
// (0 off, anything else on) are not listed.
const IntRule kIntRules[] = {
    {"mutagenCooldown", &RemoteGameConfig::mutagenCooldown, 0, kMaxInt},
    {"minionSpawnDuration", &RemoteGameConfig::minionSpawnDuration, 0, kMaxInt},
    {"autosaveTimer", &RemoteGameConfig::autosaveTimer, 0, kMaxInt},
    {"maxBodies", &RemoteGameConfig::maxBodies, 0, kMaxInt},
    {"showRateUsAfterQuestIndex", &RemoteGameConfig::showRateUsAfterQuestIndex, 0, kMaxInt},
    {"minSystemMemoryForHighSetting", &RemoteGameConfig::minSystemMemoryForHighSetting, 0, kMaxInt},
    {"minGraphicsMemoryForHighSetting", &RemoteGameConfig::minGraphicsMemoryForHighSetting, 0, kMaxInt},
    {"maxEvolutionLevel", &RemoteGameConfig::maxEvolutionLevel, 0, kMaxInt},
    {"buildingActionTimerAdBoost", &RemoteGameConfig::buildingActionTimerAdBoost, 0, kMaxInt},
    // Half the arc in front of the player, in degrees.
    {"breakableHitArcHalfSize", &RemoteGameConfig::breakableHitArcHalfSize, 0, 180},
    {"enemyHitArcHalfSize", &RemoteGameConfig::enemyHitArcHalfSize, 0, 180},
    {"questIndexToUnlockBreakPowerButton", &RemoteGameConfig::questIndexToUnlockBreakPowerButton, 0, kMaxInt},
    {"questIndexToUnlockEvoButton", &RemoteGameConfig::questIndexToUnlockEvoButton, 0, kMaxInt},
    {"questIndexToUnlockGearPowerButton", &RemoteGameConfig::questIndexToUnlockGearPowerButton, 0, kMaxInt},
    {"energyGenerationInterval", &RemoteGameConfig::energyGenerationInterval, 0, kMaxInt},
    {"huntEnergyCost", &RemoteGameConfig::huntEnergyCost, 0, kMaxInt},
    {"maxEnergy", &RemoteGameConfig::maxEnergy, 0, kMaxInt},
    {"minSecondsForNotifications", &RemoteGameConfig::minSecondsForNotifications, 0, kMaxInt},
    {"breakPowerUpValue", &RemoteGameConfig::breakPowerUpValue, 0, kMaxInt},
    {"breakPowerUpRefreshRate", &RemoteGameConfig::breakPowerUpRefreshRate, 0, kMaxInt},
    {"minQuestIndexToShowBreakPowerUp", &RemoteGameConfig::minQuestIndexToShowBreakPowerUp, 0, kMaxInt},
    {"converterTimerAdBoost", &RemoteGameConfig::converterTimerAdBoost, 0, kMaxInt},
    {"subtractedResourceListCount", &RemoteGameConfig::subtractedResourceListCount, 0, kMaxInt},
    {"maxNestLevel", &RemoteGameConfig::maxNestLevel, 0, kMaxInt},
    {"minQuestIndexToShowPurchasesButton", &RemoteGameConfig::minQuestIndexToShowPurchasesButton, 0, kMaxInt},
    {"batchedAnalyticsSendInterval", &RemoteGameConfig::batchedAnalyticsSendInterval, 0, kMaxInt},
    {"maxExpandedResourceListCount", &RemoteGameConfig::maxExpandedResourceListCount, 0, kMaxInt},
    // A camera's field of view in degrees.
    {"raidEncounterFov", &RemoteGameConfig::raidEncounterFov, 1, 179},
    {"lootBoxWaitTime", &RemoteGameConfig::lootBoxWaitTime, 0, kMaxInt},
    {"seedDropPerCamp", &RemoteGameConfig::seedDropPerCamp, 0, kMaxInt},
    {"circuitDropPerCamp", &RemoteGameConfig::circuitDropPerCamp, 0, kMaxInt},
    {"minutePriceInGems", &RemoteGameConfig::minutePriceInGems, 0, kMaxInt},
    {"aiPowerPerAiLevel", &RemoteGameConfig::aiPowerPerAiLevel, 0, kMaxInt},
    {"cloudSaveInterval", &RemoteGameConfig::cloudSaveInterval, 0, kMaxInt},
};

// Amounts, factors, distances and times in seconds: from 0 to what an int holds, since the game turns them into
// counts and whole seconds.
const FloatRule kFloatRules[] = {
    {"campFoodPerEnemy", &RemoteGameConfig::campFoodPerEnemy},
    {"campRewardPowerMod", &RemoteGameConfig::campRewardPowerMod},
    {"campInactiveTimeAfterDestruction", &RemoteGameConfig::campInactiveTimeAfterDestruction},
    {"huntLeaveDelay", &RemoteGameConfig::huntLeaveDelay},
    {"minionRespawnTime", &RemoteGameConfig::minionRespawnTime},
    {"converterTimerMultiplier", &RemoteGameConfig::converterTimerMultiplier},
    {"resourceCurrencyBlinkerRadius", &RemoteGameConfig::resourceCurrencyBlinkerRadius},
};

// The result is never empty, which matters because CheckRemoteValue uses an empty string for an
// accepted value. Bounds of 0 and 180 give "expected a number from 0 to 180".
std::string Expected(long long min, long long max) {
    return "expected a number from " + std::to_string(min) + " to " + std::to_string(max);
}

}  // namespace

// RemoteConfigRecord returns the object as a void pointer, so this description is what tells a
// caller which fields lie behind it. Both must speak of the same class, or fields would be reached
// at the wrong places.
const engine::TypeInfo* RemoteGameConfig::RemoteConfigType() const {
    return engine::TypeRegistry::Find<RemoteGameConfig>();
}

// Tests what the field holds now; the key only selects the field. The first row with the key
// decides, so a second row for the same key would have no effect.
std::string RemoteGameConfig::CheckRemoteValue(std::string_view key) const {
    for (const IntRule& rule : kIntRules) {
        if (key != rule.key) continue;
        // For raidEncounterFov the built-in 20 lies within 1 to 179 and gives an empty string; a
        // stored 0 gives "expected a number from 1 to 179".
        const int value = this->*rule.field;
        return value < rule.min || value > rule.max ? Expected(rule.min, rule.max) : std::string();
    }
    for (const FloatRule& rule : kFloatRules) {
        if (key != rule.key) continue;
        // Widened to double so that the upper bound is compared exactly. A float cannot hold
        // 2147483647, and in a float comparison the bound would round up to 2147483648, letting
        // that value through although it no longer fits an int.
        const double value = this->*rule.field;
        // The finite test is needed for NaN, which is neither below 0 nor above the maximum and
        // would otherwise count as accepted.
        return !std::isfinite(value) || value < 0.0 || value > kMaxInt ? Expected(0, kMaxInt) : std::string();
    }
    // No rule has this key, so the value is accepted. Flags pass this way with whatever number
    // they hold. Texts pass too, and those holding lists or JSON are judged only when Remote
    // parses them.
    return {};
}

// The string is the key a downloaded document uses, so renaming a member must leave its string
// alone. A new field needs a line here to be reachable by name, and a number that has to be
// bounded also needs a row in kIntRules or kFloatRules under the same spelling.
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
    // The three per-level lists are kept as text and split into integers when Remote first needs
    // them. A list that does not parse is therefore noticed at that moment, not by
    // CheckRemoteValue, and the default list takes its place.
    t.Field("breakableHealthPerBreakPowerLevel", &RemoteGameConfig::breakableHealthPerBreakPowerLevel);
    t.Field("damageToBreakablePerBreakPowerLevel", &RemoteGameConfig::damageToBreakablePerBreakPowerLevel);
    t.Field("damageToShootablePerGearLevel", &RemoteGameConfig::damageToShootablePerGearLevel);
    t.Field("maxEvolutionLevel", &RemoteGameConfig::maxEvolutionLevel);
    t.Field("buildingActionTimerAdBoost", &RemoteGameConfig::buildingActionTimerAdBoost);
    // Both arc fields are half angles: the default 35 gives an arc of 70 degrees, and 180, the
    // highest value accepted, gives a full circle.
    t.Field("breakableHitArcHalfSize", &RemoteGameConfig::breakableHitArcHalfSize);
    t.Field("enemyHitArcHalfSize", &RemoteGameConfig::enemyHitArcHalfSize);
    // The default text opens with a // comment and has a comma after its last row, which strict
    // JSON forbids, so it depends on the tolerant reader.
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
    t.Field("interstitialDelay", &RemoteGameConfig::interstitialDelay);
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
    // A blank text is valid here and means a factor of 1. Remote returns that before calling the
    // JSON reader, which would report a blank text as holding no value.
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
    // Split at commas and trimmed, not parsed as JSON: quotes or brackets in the text would become
    // part of an id.
    t.Field("raidLoadQuestIds", &RemoteGameConfig::raidLoadQuestIds);
    t.Field("maxExpandedResourceListCount", &RemoteGameConfig::maxExpandedResourceListCount);
    t.Field("useOldStatButtonLayout", &RemoteGameConfig::useOldStatButtonLayout);
    t.Field("raidEncounterFov", &RemoteGameConfig::raidEncounterFov);
    t.Field("showSquadPowerDisplay", &RemoteGameConfig::showSquadPowerDisplay);
    // GetLootBoxConfig joins this table with the two fields after it: the row for a location names
    // a currency, and lootBoxRewardAmount says how much of that currency is given.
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
    // One bad row in a pack list sends the whole list back to its default; good rows are not kept
    // on their own.
    t.Field("shopMeatPacks", &RemoteGameConfig::shopMeatPacks);
    t.Field("shopMutagenPacks", &RemoteGameConfig::shopMutagenPacks);
    // This text and skinRewards are parsed by their own settings classes, whose Error() tells
    // Remote whether to fall back to the default.
    t.Field("achievementsSettings", &RemoteGameConfig::achievementsSettings);
    t.Field("skinRewards", &RemoteGameConfig::skinRewards);
    t.Field("showMagnifyingGlassOnDeviceResources", &RemoteGameConfig::showMagnifyingGlassOnDeviceResources);
    t.Field("aiPowerPerAiLevel", &RemoteGameConfig::aiPowerPerAiLevel);
    t.Field("cloudSaveEnabled", &RemoteGameConfig::cloudSaveEnabled);
    t.Field("cloudSaveInterval", &RemoteGameConfig::cloudSaveInterval);
}

namespace {
// Being a namespace-scope object, it does its work in its constructor during static
// initialisation, without a call from elsewhere. The unnamed namespace keeps its plain name from
// clashing with a registrar in another source file.
const engine::TypeRegistrar<RemoteGameConfig> registrar("RemoteGameConfig");
}

}  // namespace vexa
