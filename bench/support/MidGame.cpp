/*
 * Fills a save store with fixed records and later nudges a few of them, as play would between
 * autosaves. Values come from loop indices and offsets from kNow rather than the system clock, so
 * each fill asks for the same data. The base and the raid share one filler because both are scene
 * saves. Nothing here asks for a write to disk; that is left to the caller.
 */
#include "bench/support/MidGame.h"

#include <string>

#include "game/core/save/AchievementSave.h"
#include "game/core/save/CinematicsSave.h"
#include "game/core/save/ConvertersSave.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/GeneralSave.h"
#include "game/core/save/GeneratorSave.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/save/QuestSave.h"
#include "game/core/save/ResourceListSave.h"
#include "game/core/save/SettingsSave.h"
#include "game/core/save/SkinSave.h"
#include "game/core/save/TimeStampSave.h"
#include "game/core/save/TutorialSave.h"

namespace vexa::bench {

namespace {
// Buildings and areas count from 1, objects from 0. The actions are named after the building's
// number, and PlayAMinute relies on that naming.
void FillBase(SceneSave& scene, int buildings, int objects) {
    for (int b = 1; b <= buildings; ++b) {
        BuildingSave& building = scene.GetBuildingSave(static_cast<BuildingType>(b));
        // One to four steps by building number: building 4 gets one, building 6 gets three (1 + 6
        // % 4).
        for (int level = 0; level < 1 + b % 4; ++level)
            building.IncrementLevel();
        ActionSave& action = building.GetActionSave("upgrade_" + std::to_string(b));
        // Staggered a minute apart: building 6 is stamped 360 seconds before kNow.
        action.SetTimestamp(kNow - 60 * b);
        action.AddTimeBoost(30);
        // Resources 0, 1 and 2 are paid 25, 50 and 75.
        for (int r = 0; r < 3; ++r)
            action.ModifyPaidResource(r, 25 * (r + 1));
    }
    for (int a = 1; a <= 8; ++a)
        scene.UnlockArea(static_cast<AreaType>(a));
    for (int o = 0; o < objects; ++o) {
        UniqueObjectsSave::ObjectData data;
        data["health"] = 40 + o;
        // True for objects 0, 3, 6 and so on, so both values occur among the records.
        data["broken"] = o % 3 == 0;
        data["position"] = nlohmann::json::array({o * 1.5, 0.0, -o * 0.5});
        scene.UniqueObjects().Capture("object_" + std::to_string(o), &data);
    }
}

}  // namespace

// The record pointers are dereferenced unchecked, so the store must be able to supply every type
// asked for here.
void FillMidGame(Save& store, int worldScale) {
    PlayerSave& player = *store.GetData<PlayerSave>();
    player.SetBreakPower(6);
    player.SetGearPower(4);
    player.SetEvolution(3);
    player.SetSquadPower(12);
    for (int t = 0; t < 3; ++t)
        player.SetAiPower(static_cast<AiPowerType>(t), 2 + t);

    QuestSave& quests = *store.GetData<QuestSave>();
    for (int q = 0; q < 40; ++q)
        quests.ClaimQuest("quest_" + std::to_string(q));
    // The loop claims quest_0 to quest_39, which leaves this one as the quest under way.
    quests.GetOrCreateQuestProgressSave("quest_40").SetProgress(7);

    CurrenciesSave& currencies = *store.GetData<CurrenciesSave>();
    for (int c = 0; c <= 24; ++c)
        currencies.SetCurrencyCount(static_cast<CurrencyType>(c), 100 * c + 7);
    // Comes after the loop so that its 100 * c + 7 cannot replace this amount.
    currencies.SetCurrencyCount(CurrencyType::Energy, 25);

    GeneralSave& general = *store.GetData<GeneralSave>();
    general.SetAppRated();
    general.SetIntroShown();
    general.AddPlayTime(3600);

    GameProgressSave& progress = *store.GetData<GameProgressSave>();
    VexaBaseSave& base = progress.GetBaseSave();
    // Only the object count scales: worldScale 75 gives 4500 objects here and 2250 in the raid,
    // while buildings stay at 19 and 6.
    FillBase(base, 19, 60 * worldScale);
    base.SetNestLevel(4);
    for (int m = 0; m < 8; ++m) {
        base.UnlockMinion(static_cast<AgentType>(100 + m));
        // Levels cycle 1, 2, 3 over the eight minions.
        base.GetMinionSave(static_cast<AgentType>(100 + m)).SetLevel(1 + m % 3);
    }
    RaidSave& raid = progress.GetRaidSave();
    FillBase(raid, 6, 30 * worldScale);
    for (int e = 1; e <= 12; ++e)
        raid.SetEncounterCompleted(static_cast<EncounterType>(e));

    store.GetData<SettingsSave>()->SetHaptics(false);
    TutorialSave& tutorials = *store.GetData<TutorialSave>();
    for (int t = 0; t <= 4; ++t)
        tutorials.CompleteTutorial(static_cast<TutorialType>(t));
    // Lies 15 minutes ahead of kNow, unlike the other stamps set in this fill.
    store.GetData<GeneratorSave>()->SetMutagenFlowerTimestamp(kNow + 900);

    ConvertersSave& converters = *store.GetData<ConvertersSave>();
    for (int c = 0; c <= 5; ++c)
        converters.GetConverterSave(static_cast<ConverterType>(c)).GetConversionSateSave(CurrencyType::Meat).timestamp =
            kNow - 120 * c;

    store.GetData<ResourceListSave>()->SetIsListExpanded(true);
    TimeStampSave& stamps = *store.GetData<TimeStampSave>();
    stamps.SetBreakPowerUpTimestamp(kNow - 300);
    stamps.SetEnergyGenerationTimestamp(kNow - 45);
    for (int c = 1; c <= 4; ++c)
        store.GetData<CinematicsSave>()->SetCinematicShown(static_cast<CinematicType>(c));
    AchievementSave& achievements = *store.GetData<AchievementSave>();
    achievements.AddAchievement(AchievementType::Ghouls, 350);
    achievements.AddAchievement(AchievementType::BreakObjects, 1200);
    SkinSave& skins = *store.GetData<SkinSave>();
    skins.SetSkinUnlocked(SkinType::Toxic);
    skins.SetSkinUnlocked(SkinType::Robot);
    skins.SelectSkin(SkinType::Toxic);
}

void PlayAMinute(Save& store, int minute) {
    store.GetData<GeneralSave>()->AddPlayTime(60);
    store.GetData<CurrenciesSave>()->ModifyCurrencyCount(CurrencyType::Meat, 3);
    // Uses the action name FillBase gives building 6. The stamp moves with the minute, so
    // successive minutes write different values.
    store.GetData<GameProgressSave>()
        ->GetBaseSave()
        .GetBuildingSave(BuildingType::Nest)
        .GetActionSave("upgrade_6")
        .SetTimestamp(kNow + minute);
    store.GetData<TimeStampSave>()->SetEnergyGenerationTimestamp(kNow + minute);
}

}  // namespace vexa::bench
