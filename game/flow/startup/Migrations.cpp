/*
 * Rewrites stored data in place through the preferences, the save records and the currencies.
 * Nothing here remembers that a step has run, so running each one once is up to the caller. Order
 * matters where steps share a value: MoveHuntEnergy sets the energy that FixRaidQuestClaims
 * clamps, and FixEggCount counts a quest whose claim FixRaidQuestClaims may have removed.
 */
#include "game/flow/startup/Migrations.h"

#include <algorithm>
#include <string>

#include "engine/prefs/Preferences.h"
#include "framework/save/Save.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/BuildingSave.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/HuntSave.h"
#include "game/core/save/QuestSave.h"
#include "game/core/save/TimeStampSave.h"
#include "game/core/save/VexaBaseSave.h"
#include "publishing/KorvelPrefKeys.h"

namespace vexa {

namespace {

// The publishing SDK's keys: its device id, install records, attribution, consent and ad counters outlive any
// reset of the game's own data, and its settings-file backup is rewritten from them.
bool IsPublishingKey(const std::string& key) {
    // The prefix covers a whole family of keys; the other three must match exactly.
    return key.starts_with("korvel_") || key == KorvelPrefKeys::GDPRConsent ||
           key == KorvelPrefKeys::WatchedRewardedAdCounter || key == KorvelPrefKeys::WatchedInterstitialAdCounter;
}

}  // namespace

void Migrations::DeleteOldPreferences() {
    for (const std::string& key : engine::Preferences::Keys()) {
        if (!engine::Preferences::WasSetSinceOpen(key) && !IsPublishingKey(key)) engine::Preferences::DeleteKey(key);
    }
}

void Migrations::MoveHuntEnergy() {
    Save& store = Save::Instance();
    const HuntSave* hunt = store.GetData<HuntSave>();
    TimeStampSave* stamps = store.GetData<TimeStampSave>();
    // Both records are required before anything changes, so the energy does not move without its
    // reference time.
    if (hunt == nullptr || stamps == nullptr) return;
    // Replaces the balance instead of adding to it: 7 in the hunt record over a current 3 gives 7.
    Currencies::SetCurrency(CurrencyType::Energy, hunt->Energy());
    stamps->SetEnergyGenerationTimestamp(hunt->EnergyGenerationTimestamp());
    store.SaveData<TimeStampSave>();
}

void Migrations::FixRaidQuestClaims() {
    Save& store = Save::Instance();
    GameProgressSave* progress = store.GetData<GameProgressSave>();
    QuestSave* quests = store.GetData<QuestSave>();
    // Both conditions pick out the affected saves: at raid index 1 with one red egg the claims go,
    // with two eggs they stay.
    if (progress != nullptr && quests != nullptr && progress->RaidIndex() == 1 &&
        Currencies::GetUnreserved(CurrencyType::EggRed) == 1) {
        quests->ForceRemoveQuestFromClaimed("2d106aaa-3df0-43aa-8138-a5e059fadb75");
        quests->ForceRemoveQuestFromClaimed("e164e3da-4934-4a0e-8b8f-fd25f487b1ef");
        quests->ResetQuestProgress();
        store.SaveData<QuestSave>();
    }
    // Runs even when the records are absent or the claims were left alone.
    const int energy = Currencies::GetUnreserved(CurrencyType::Energy);
    // The inner max keeps the bounds in order, which std::clamp requires. With a maximum of 20, 35
    // becomes 20 and -4 becomes 0; a negative maximum gives 0.
    Currencies::SetCurrency(CurrencyType::Energy, std::clamp(energy, 0, std::max(0, Remote::MaxEnergy())));
}

void Migrations::FixEggCount() {
    Save& store = Save::Instance();
    const QuestSave* quests = store.GetData<QuestSave>();
    if (quests == nullptr) return;
    int claimed = 0;
    // Each claimed quest is worth one egg, so the count ends at 0, 1 or 2.
    for (const char* id : {"d68b4cb8-d04b-41ae-81d8-6747966d6e5a", "e164e3da-4934-4a0e-8b8f-fd25f487b1ef"}) {
        if (quests->IsQuestClaimed(id)) ++claimed;
    }
    // The claims win in both directions: one claim against three eggs sets 1, two claims against
    // none sets 2. Equal counts write nothing.
    if (claimed != Currencies::GetUnreserved(CurrencyType::EggRed)) {
        Currencies::SetCurrency(CurrencyType::EggRed, claimed);
        store.SaveData<CurrenciesSave>();
    }
}

void Migrations::MoveMinionStations() {
    Save& store = Save::Instance();
    GameProgressSave* progress = store.GetData<GameProgressSave>();
    if (progress == nullptr) return;
    VexaBaseSave& base = progress->GetBaseSave();
    BuildingSave& spiky = base.GetBuildingSave(BuildingType::SpikyStation);
    BuildingSave& dilophosaurus = base.GetBuildingSave(BuildingType::DilophosaurusStation);
    BuildingSave& compy = base.GetBuildingSave(BuildingType::CompyStation);
    BuildingSave& station = base.GetBuildingSave(BuildingType::MinionStationBase);
    // Each id ties one legacy station to its action; exchanging two would give an action the wrong
    // station's state.
    station.GetActionSave("86f7e637-13f8-461c-b44a-550c6899171d").CopyFrom(spiky.ConvertToActionSave());
    station.GetActionSave("c01696aa-d41b-40f5-bf2a-345700574b4b").CopyFrom(dilophosaurus.ConvertToActionSave());
    station.GetActionSave("0d02e9b1-6db5-4819-a1d0-70d2e71d07ad").CopyFrom(compy.ConvertToActionSave());
    // The base save is reached through the progress record, so one write after the last copy
    // covers all three.
    store.SaveData<GameProgressSave>();
}

}  // namespace vexa
