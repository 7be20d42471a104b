// The widget of each upgrade kind, made from its shipped template: what it shows before the claim, and the claim
// result it shows once the claim has raised the level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/save/Save.h"
#include "game/actors/agents/AgentStats.h"
#include "game/core/config/GameResources.h"
#include "game/core/level/MinionEvents.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/save/TutorialSave.h"
#include "game/core/services/The.h"
#include "game/core/types/TutorialType.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/progression/nest/Nest.h"
#include "game/ui/buildings/UIBuildingConstruction.h"
#include "game/ui/buildings/UIEvolutionRequirementCell.h"
#include "game/ui/buildings/UIMinionUpgrade.h"
#include "game/ui/buildings/UINestUpgrade.h"
#include "game/ui/squad/UINewFennikUnlocked.h"
#include "tests/game/ui/buildings/BuildingWidgetFixture.h"

namespace vexa::test {
namespace {

using State = BuildingAction::State;

// Eight levels of two entries each, 100 s apiece.
const std::string kLevel =
    R"({"loot": [{"type": "Stone", "amount": 10}, {"type": "Wood", "amount": 10}], "duration": 100})";
// Has to stay below kLevel: namespace-scope strings are initialised in the order they are defined,
// so a table placed above it would be built from a string that isn't constructed yet.
const std::string kTable = R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [)" + kLevel + "," +
                           kLevel + "," + kLevel + "," + kLevel + "," + kLevel + "," + kLevel + "," + kLevel + "," +
                           kLevel + "]}}";

// Nest level 1 unlocks the Heavy, level 2 only raises a stat.
constexpr const char* kNestConfig = R"({"type": "NestUpgradesConfig", "fields": {"_nestLevelInfos": [
    {"_upgrades": [], "_squadPowerIncrease": 0},
    {"_upgrades": [{"$type": "NewFennikUpgrade", "_fennikType": "Heavy"}], "_squadPowerIncrease": 5},
    {"_upgrades": [{"$type": "StatIncreaseUpgrade", "_statType": "Damage", "_value": 2}], "_squadPowerIncrease": 3}]}})";
// Evolution 1 raises health, evolution 2 damage and speed, evolution 3 evasion.
constexpr const char* kEvolutions = R"({"type": "EvolutionUpgradesConfig", "fields": {"_evolutionPerks": [
    {"stats": ["Health"]}, {"stats": ["Damage", "Speed"]}, {"stats": ["Evasion"]}]}})";
// Only Red has an entry, and it is the power the Altar's action names in kScene. The name and
// description are the very texts the AI power test expects to read back from the widget.
constexpr const char* kAiPowers = R"({"type": "AiPowersConfig", "fields": {"_aiPowerInfos": {
    "Red": {"icon": "icon_red", "name": "FIRE EYE", "description": "Burns what it sees"}}}})";
// Links the three configs by path, so these names have to match the ones SetUp writes them under.
constexpr const char* kGlobal = R"({"type": "GlobalConfigs", "fields": {
    "_nestUpgrades": {"asset": "assets/nest.json"}, "_evolutionUpgrades": {"asset": "assets/evolutions.json"},
    "_aiPowersConfig": {"asset": "assets/aipowers.json"}}})";
// The Heavy's damage: 10 at level 1, 4 more each level.
constexpr const char* kHeavyStats = R"({"type": "AgentStats", "fields": {"_statsMap": {"Damage": 10},
    "_statIncreasePerLevel": {"Damage": 4}}})";
// The stats asset gives this minion a damage of 10 + 4 * (level - 1): 14 at level 2 and 18 at
// level 3, the two numbers the minion test reads on the claim result.
constexpr const char* kHeavy = R"({"objects": [{"id": 1, "name": "Heavy", "components": [
    {"type": "Minion", "fields": {"_agentType": "Heavy", "_stats": {"asset": "assets/heavy_stats.json"}}}]}]})";
// The share counts from the second level on: at level 2 the widget shows 6 * 1 = 6 and for the
// level after it 6 * 2 = 12. The portrait name is what the nest's banner has to show when it
// announces the Heavy.
constexpr const char* kHeavyInfo = R"({"type": "MinionInfo", "fields": {"_portrait": "portrait_heavy",
    "_name": "Heavy", "_squadPowerIncreasePerLevel": 6}})";
// The Heavy is reached in two ways here: the template carries its stats, the info asset its name,
// portrait and share of squad power.
constexpr const char* kUnits = R"({"type": "UnitsDatabase", "fields": {
    "_agents": {"Heavy": {"template": "templates/heavy.json"}},
    "_minionInfos": {"Heavy": {"asset": "assets/heavy_info.json"}}}})";
// Four different names, so that a test can tell which of the icons a widget picked.
constexpr const char* kSprites = R"({"type": "SpriteDatabase", "fields": {"_minionUpgradeIcons": {
    "Heavy": {"sprites": ["heavy_up_0", "heavy_up_1", "heavy_up_2", "heavy_up_3"]}}}})";
// The root of the test's content: the databases and configs above are reached from here by path,
// which is why SetUp loads this one file and hands it to the services.
constexpr const char* kResources = R"({"type": "GameResources", "fields": {
    "_lootDatabase": {"asset": "assets/loot.json"}, "_flyingObjectDatabase": {"asset": "assets/flying.json"},
    "_globalConfigs": {"asset": "assets/global.json"}, "_unitsDatabase": {"asset": "assets/units.json"},
    "_spriteDatabase": {"asset": "assets/sprites.json"}}})";

// One building per kind, each action with the kind's shipped widget; the nest and the minion manager follow their
// level-up requests.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Station", "components": [{"type": "Building", "fields": {"_type": "EvolutionStation",
        "_actions": [{"object": 2, "component": "BuildingConstructionAction"}]}}]},
    {"id": 2, "name": "Build", "components": [{"type": "BuildingConstructionAction", "fields": {"_uid": "build",
        "_buildingName": "Evolution Station", "_buildingIcon": "icon_station", "_playVfxOnComplete": false,
        "actionRequirementData": {"asset": "assets/table.json"},
        "uiTemplate": {"template": "templates/ui/UIBuildingConstruction.json"}}}]},
    {"id": 3, "name": "Breaker", "components": [{"type": "Building", "fields": {"_type": "BreakPowerStation",
        "_actions": [{"object": 4, "component": "UpgradeBreakPowerAction"}]}}]},
    {"id": 4, "name": "Break", "components": [{"type": "UpgradeBreakPowerAction", "fields": {"_uid": "break",
        "actionRequirementData": {"asset": "assets/table.json"},
        "uiTemplate": {"template": "templates/ui/UIBreakingPowerUpgrade.json"}}}]},
    {"id": 5, "name": "Armory", "components": [{"type": "Building", "fields": {"_type": "GearArmory",
        "_actions": [{"object": 6, "component": "UpgradeGearPowerAction"}]}}]},
    {"id": 6, "name": "Gear", "components": [{"type": "UpgradeGearPowerAction", "fields": {"_uid": "gear",
        "actionRequirementData": {"asset": "assets/table.json"},
        "uiTemplate": {"template": "templates/ui/UIGearPowerUpgrade.json"}}}]},
    {"id": 7, "name": "Altar", "components": [{"type": "Building", "fields": {"_type": "AiAltar",
        "_actions": [{"object": 8, "component": "UpgradeAiPowerAction"}]}}]},
    {"id": 8, "name": "Ai", "components": [{"type": "UpgradeAiPowerAction", "fields": {"_uid": "ai",
        "_aiPowerType": "Red", "actionRequirementData": {"asset": "assets/table.json"},
        "uiTemplate": {"template": "templates/ui/UIAiPowerUpgrade.json"}}}]},
    {"id": 9, "name": "Lab", "components": [{"type": "Building", "fields": {"_type": "Greenhouse",
        "_actions": [{"object": 10, "component": "UpgradeEvolutionAction"}]}}]},
    {"id": 10, "name": "Evolve", "components": [{"type": "UpgradeEvolutionAction", "fields": {"_uid": "evolve",
        "actionRequirementData": {"asset": "assets/table.json"},
        "uiTemplate": {"template": "templates/ui/UIEvolutionUpgrade.json"}}}]},
    {"id": 11, "name": "HeavyStation", "components": [{"type": "Building", "fields": {"_type": "MinionStationBase",
        "_actions": [{"object": 12, "component": "UpgradeMinionAction"}]}}, {"type": "MinionManager"}]},
    {"id": 12, "name": "Minion", "components": [{"type": "UpgradeMinionAction", "fields": {"_uid": "minion",
        "_agentType": "Heavy", "actionRequirementData": {"asset": "assets/table.json"},
        "uiTemplate": {"template": "templates/ui/UIMinionUpgrade.json"}}}]},
    {"id": 13, "name": "Nest", "components": [{"type": "Building", "fields": {"_type": "Nest",
        "_actions": [{"object": 14, "component": "UpgradeNestAction"}]}}, {"type": "Nest"}]},
    {"id": 14, "name": "NestUpgrade", "components": [{"type": "UpgradeNestAction", "fields": {"_uid": "nest",
        "actionRequirementData": {"asset": "assets/table.json"},
        "uiTemplate": {"template": "templates/ui/UINestUpgrade.json"}}}]}
]})";

// Gives the tests one order of calls: NewSave, then changes to the save, then ReadyToClaim if the
// upgrade should be finished, then Load, Open and Claim. The save has to be complete before Load,
// because the scene comes up on whatever it holds at that point. ResultEnds follows a Claim when
// the test goes on to the next upgrade. Break power, gear, AI power and evolution are raised by
// the handler SetUp registers, the minion and nest levels by components in the scene.
class UpgradeWidgetsTest : public BuildingWidgetFixture {
protected:
    // The base goes first, since the steps below use its services. The files have to be on disk
    // before the resources that refer to them are loaded.
    void SetUp() override {
        BuildingWidgetFixture::SetUp();
        // The shipped templates are copied rather than written by hand, so the object paths the
        // tests look up are those of the real widgets. The two requirement cell templates come
        // along for the cells the evolution and nest widgets list.
        for (const char* path : {"templates/ui/UIBuildingConstruction.json", "templates/ui/UIAiPowerUpgrade.json",
                                 "templates/ui/UIBreakingPowerUpgrade.json", "templates/ui/UIGearPowerUpgrade.json",
                                 "templates/ui/UIEvolutionUpgrade.json", "templates/ui/UIMinionUpgrade.json",
                                 "templates/ui/UINestUpgrade.json", "templates/ui/UIEvolutionRequirementCell.json",
                                 "templates/ui/UINestUpgradeRequirementCell.json"})
            CopyGameContent(path);
        // The one table serves all seven actions in kScene, so any upgrade here costs 10 Stone and
        // 10 Wood and runs 100 s.
        Write("assets/table.json", kTable);
        Write("assets/nest.json", kNestConfig);
        Write("assets/evolutions.json", kEvolutions);
        Write("assets/aipowers.json", kAiPowers);
        Write("assets/global.json", kGlobal);
        Write("assets/heavy_stats.json", kHeavyStats);
        Write("templates/heavy.json", kHeavy);
        Write("assets/heavy_info.json", kHeavyInfo);
        Write("assets/units.json", kUnits);
        Write("assets/sprites.json", kSprites);
        Write("assets/upgrade-resources.json", kResources);
        auto loaded = engine::Assets::Load<GameResources>("assets/upgrade-resources.json");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on resources
        // that didn't load. TearDown still runs.
        ASSERT_TRUE(loaded) << loaded.error().message;
        services->resources = *loaded;
        // The level's player raises the stat as the claim is logged; these runs have no player.
        AnalyticsEvents::UpgradeFinishedLogged.Add(this, [](const std::string& name, int, int) {
            // Looked up inside the handler rather than captured, so a claim raises the stat on the
            // save in use at that moment; several tests start a second save halfway through.
            PlayerSave& player = *Save::Instance().GetData<PlayerSave>();
            // The names are those the claim is logged under. Minion and nest upgrades need no line
            // here, because the MinionManager and Nest components in kScene raise those levels
            // themselves.
            if (name == "break_power_upgrade") player.SetBreakPower(player.BreakPower() + 1);
            if (name == "gear_power_upgrade") player.SetGearPower(player.GearPower() + 1);
            if (name == "evolution_upgrade") player.SetEvolution(player.Evolution() + 1);
            if (name == "ai_power_upgrade")
                player.SetAiPower(AiPowerType::Red, player.GetAiLevel(AiPowerType::Red) + 1);
        });
    }
    void TearDown() override {
        // The event outlives this fixture. A handler left behind would raise the stat a second
        // time at a claim in a later test, taking break power from 3 to 5 where 4 is expected.
        AnalyticsEvents::UpgradeFinishedLogged.Remove(this);
        BuildingWidgetFixture::TearDown();
    }

    // Asks the save system anew at each call instead of keeping a reference, so it is right after
    // NewSave has started another run.
    static GameProgressSave& Progress() { return *Save::Instance().GetData<GameProgressSave>(); }
    static PlayerSave& PlayerRecord() { return *Save::Instance().GetData<PlayerSave>(); }
    // Every upgrade's building built, the nest at level 1 and the Heavy recruited (or not), on a new save the test
    // may change first.
    void NewSave(bool heavyRecruited = true) {
        // Comes before any change to the save, so that the levels set below land in the new run.
        StartRun();
        // The EvolutionStation is left out on purpose: its action is the construction itself, so
        // it has to be still unbuilt for the construction widget to have something to show.
        for (BuildingType type : {BuildingType::BreakPowerStation, BuildingType::GearArmory, BuildingType::AiAltar,
                                  BuildingType::Greenhouse, BuildingType::MinionStationBase, BuildingType::Nest})
            Progress().GetBaseSave().GetBuildingSave(type).IncrementLevel();
        // Level 1 makes the next nest upgrade the one at index 1 of kNestConfig, which unlocks the
        // Heavy.
        Progress().GetBaseSave().SetNestLevel(1);
        // With false the Heavy's level stays as the new save has it, which the nest test needs so
        // that the unlock is news.
        if (heavyRecruited) Progress().GetBaseSave().GetMinionSave(AgentType::Heavy).SetLevel(1);
    }
    // This action's timer ran out before the load: it waits to be claimed.
    void ReadyToClaim(BuildingType type, const std::string& uid) {
        // A start 200 s ago is twice the 100 s the table asks for, so the timer has run out by the
        // time the scene loads. Call it after NewSave, which would otherwise start a run without
        // the timestamp, and before Load.
        Progress().GetBaseSave().GetBuildingSave(type).GetActionSave(uid).SetTimestamp(services->now - 200);
    }
    void Load() {
        auto op = LoadScene("__VexaBase", kScene, engine::LoadSceneMode::Single);
        // An ASSERT in a helper leaves only the helper: a failed load is reported here, but the
        // calling test goes on with its next line.
        ASSERT_FALSE(op->failed()) << op->error();
    }
    static BuildingAction& ActionOf(BuildingType type) {
        // Taking the first action is enough because each building in kScene lists exactly one.
        return *BuildingManager::GetBuilding(type)->GetAllActions().front().Get();
    }
    // The player walks up to the building: the widget opens on the action's state.
    static UIBuildingAction& Open(BuildingType type) {
        // Returns the widget that belongs to the action in the scene loaded last, so after another
        // Load it has to be opened again.
        UIBuildingAction& widget = Widget(ActionOf(type));
        widget.ToggleInUse(true, false, true);
        return widget;
    }
    static std::string TextAt(const engine::Component& widget, const std::string& path) {
        const engine::SceneObject* object = Child(widget, path);
        const engine::Text* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text() : "<none>";
    }
    // Takes the name relative to the default state: "Title" is looked up as
    // Content/StateDefault/Title.
    static std::string Default(const UIBuildingAction& widget, const std::string& name) {
        return TextAt(widget, "Content/StateDefault/" + name);
    }
    // The same for the claim result. Read it after Claim, since the levels and damages in it
    // depend on the level the claim has raised.
    static std::string Final(const UIBuildingAction& widget, const std::string& name) {
        return TextAt(widget, "Content/StateFinal/" + name);
    }
    // Claims through the widget's button and lets the result grow in.
    void Claim(UIBuildingAction& widget) {
        // Guards against a test that forgot ReadyToClaim: without a finished timer the claim below
        // would have nothing to show.
        ASSERT_EQ(widget.State(), State::Claim);
        // Raises the level on the way, through the handler from SetUp or the scene's own
        // components, so the result that follows already speaks of the new level.
        widget.OnClaim();
        // Half a second is enough for the result to be visible and short of the 3.5 s after which
        // ResultEnds counts it as gone, so the texts can be read in between.
        Seconds(0.5f);
        EXPECT_TRUE(Visible(Child(widget, "Content/StateFinal")));
    }
    // The claim result has gone: the widget shows the action's next state.
    void ResultEnds() { Seconds(3.5f); }
};

TEST_F(UpgradeWidgetsTest, TheConstructionWidgetNamesItsBuildingAndShowsItsIcon) {
    NewSave();
    Load();
    // The cast reaches buildingIconName, which the common widget type doesn't offer. It holds
    // because the action in kScene names the UIBuildingConstruction template.
    auto& widget = static_cast<UIBuildingConstruction&>(Open(BuildingType::EvolutionStation));
    EXPECT_EQ(Default(widget, "BuildingName"), "Evolution Station");
    EXPECT_EQ(widget.buildingIconName(), "icon_station");
}

// Runs two saves per case from the same starting level, one to read the widget before the claim
// and one to read the result after it.
TEST_F(UpgradeWidgetsTest, TheAiPowerWidgetShowsThePowerAndTellsANewPowerFromARaisedOne) {
    struct Case {
        int levelBefore;
        std::string now, next, reached, description;
    };
    // Only the step from 0 to 1 counts as a new item; from level 1 on the result says the power
    // was upgraded.
    for (const Case& c : std::vector<Case>{{0, "0", "1", "LVL 1", "<color=white>NEW ITEM:</color> FIRE EYE"},
                                           {1, "1", "2", "LVL 2", "<color=white>UPGRADED</color> FIRE EYE"},
                                           {2, "2", "3", "LVL 3", "<color=white>UPGRADED</color> FIRE EYE"}}) {
        // Puts the starting level into failure messages, since the same lines run once per case.
        SCOPED_TRACE(c.levelBefore);
        NewSave();
        PlayerRecord().SetAiPower(AiPowerType::Red, c.levelBefore);
        Load();
        UIBuildingAction& widget = Open(BuildingType::AiAltar);
        EXPECT_EQ(Default(widget, "PowerName"), "FIRE EYE");
        EXPECT_EQ(Default(widget, "PowerDescription"), "Burns what it sees");
        EXPECT_EQ(Default(widget, "CurrentPower"), c.now);
        EXPECT_EQ(Default(widget, "NextPower"), c.next);

        // A fresh save with a finished timer, because the one above was loaded with the upgrade
        // not yet started.
        NewSave();
        PlayerRecord().SetAiPower(AiPowerType::Red, c.levelBefore);
        ReadyToClaim(BuildingType::AiAltar, "ai");
        Load();
        UIBuildingAction& ready = Open(BuildingType::AiAltar);
        Claim(ready);
        // The claim has raised the level by then: a case that began at 1 reads LVL 2.
        EXPECT_EQ(Final(ready, "Level"), c.reached);
        EXPECT_EQ(Final(ready, "Description"), c.description);
    }
}

TEST_F(UpgradeWidgetsTest, TheBreakPowerWidgetShowsTheLevelBoughtThenTheDamageBeforeAndAfter) {
    NewSave();
    // Three before the claim and four after it, so the result has to name the level reached, LVL
    // 4.
    PlayerRecord().SetBreakPower(3);
    ReadyToClaim(BuildingType::BreakPowerStation, "break");
    Load();
    UIBuildingAction& widget = Open(BuildingType::BreakPowerStation);
    Claim(widget);
    EXPECT_EQ(Final(widget, "LevelUpgraded"), "LVL 4");
    // The default table's entries 2 and 3: what a hit did to breakables at break power 3 and does at 4.
    EXPECT_EQ(Final(widget, "DamageOld"), "10");
    EXPECT_EQ(Final(widget, "DamageNew"), "11");
    // Back on the next upgrade: the level it buys, not the one just claimed.
    ResultEnds();
    // The claim result must be over before the default texts mean anything: the action is back in
    // its first state and offers the step from 4 to 5.
    EXPECT_EQ(widget.State(), State::Default);
    EXPECT_EQ(Default(widget, "LevelIncrease"), "LVL 5");
}

// Checks the widget before the claim on one save and the result on a second one, both starting
// from the same gear power.
TEST_F(UpgradeWidgetsTest, TheGearPowerWidgetShowsTheDamageTheGunsDealBeforeAndAfter) {
    struct Case {
        int before;
        std::string buying, reached, oldDamage, newDamage;
    };
    // The guns deal the table's entry at gear power - 1 (2, 4, 6, ...), nothing before the first one.
    for (const Case& c : std::vector<Case>{
             {0, "LVL 1", "LVL 1", "0", "2"}, {2, "LVL 3", "LVL 3", "4", "6"}, {5, "LVL 6", "LVL 6", "10", "12"}}) {
        // Gear power 0 is the edge case: there is no entry at index -1, so the old damage reads 0.
        // From 2 to 3 the entries are those at index 1 and 2, 4 and 6; from 5 to 6 they are 10 and
        // 12.
        SCOPED_TRACE(c.before);
        NewSave();
        PlayerRecord().SetGearPower(c.before);
        Load();
        // The button text names the level being bought, one above the current gear power.
        EXPECT_EQ(Default(Open(BuildingType::GearArmory), "LevelIncrease"), c.buying);

        NewSave();
        PlayerRecord().SetGearPower(c.before);
        ReadyToClaim(BuildingType::GearArmory, "gear");
        Load();
        UIBuildingAction& widget = Open(BuildingType::GearArmory);
        Claim(widget);
        EXPECT_EQ(Final(widget, "LevelUpgraded"), c.reached);
        EXPECT_EQ(Final(widget, "DamageOld"), c.oldDamage);
        EXPECT_EQ(Final(widget, "DamageNew"), c.newDamage);
    }
}

TEST_F(UpgradeWidgetsTest, TheEvolutionWidgetListsTheStatsTheNextEvolutionRaises) {
    NewSave();
    // Evolution 2 makes the title speak of 3 while the perks come from index 1 of kEvolutions. A
    // widget that read the entry at index 2 would list evasion.
    PlayerRecord().SetEvolution(2);
    Load();
    UIBuildingAction& widget = Open(BuildingType::Greenhouse);
    EXPECT_EQ(Default(widget, "Title"), "EVOLUTION 3");
    // Going from evolution 2 to 3 gives the stats of the second entry a level: damage and speed, not evasion.
    std::vector<std::string> perks;
    for (const auto& cell : widget.Cells()) {
        const engine::SceneObject* name = Child(*cell.Get(), "PerkName");
        perks.push_back(name != nullptr ? name->GetComponent<engine::Text>()->text() : "<none>");
    }
    // The expected texts come from AgentStats itself, so a reworded stat name doesn't break this
    // test; only the choice and order of the stats is pinned.
    EXPECT_EQ(perks, (std::vector<std::string>{AgentStats::GetStatName(AgentStatsType::Damage),
                                               AgentStats::GetStatName(AgentStatsType::Speed)}));

    NewSave();
    PlayerRecord().SetEvolution(2);
    ReadyToClaim(BuildingType::Greenhouse, "evolve");
    Load();
    UIBuildingAction& ready = Open(BuildingType::Greenhouse);
    Claim(ready);
    EXPECT_EQ(Final(ready, "Reached"), "EVO <color=white><size=80>3</size></color> REACHED!");
}

TEST_F(UpgradeWidgetsTest, TheMinionWidgetShowsTheLevelAndSquadPowerThenTheDamageOfTheLevelReached) {
    NewSave();
    // Overrides the level 1 that NewSave gave the Heavy. At level 1 its share of squad power would
    // be nothing yet.
    Progress().GetBaseSave().GetMinionSave(AgentType::Heavy).SetLevel(2);
    Load();
    auto& widget = static_cast<UIMinionUpgrade&>(Open(BuildingType::MinionStationBase));
    // Here the text names the level the minion has now, unlike the break power and gear widgets,
    // where the same part names the level being bought.
    EXPECT_EQ(Default(widget, "LevelIncrease"), "LVL 2");
    // Level 2 gives the Heavy's share once; the next level twice.
    EXPECT_EQ(Default(widget, "SquadPowerNow"), "6");
    EXPECT_EQ(Default(widget, "SquadPowerNext"), "12");
    EXPECT_EQ(widget.defaultIconName(), "heavy_up_1");

    NewSave();
    Progress().GetBaseSave().GetMinionSave(AgentType::Heavy).SetLevel(2);
    ReadyToClaim(BuildingType::MinionStationBase, "minion");
    Load();
    auto& ready = static_cast<UIMinionUpgrade&>(Open(BuildingType::MinionStationBase));
    EXPECT_EQ(ready.claimIconName(), "heavy_up_1");
    Claim(ready);
    // The MinionManager on the HeavyStation object raised the level from 2 to 3; the handler in
    // SetUp has no part in it.
    EXPECT_EQ(MinionEvents::GetMinionLevel(AgentType::Heavy), 3);
    EXPECT_EQ(Final(ready, "LevelUpgraded"), "LVL 3");
    // Level 2 deals 10 + 4 = 14 and level 3 deals 10 + 2 * 4 = 18.
    EXPECT_EQ(Final(ready, "DamageOld"), "14");
    EXPECT_EQ(Final(ready, "DamageNew"), "18");
    // The result keeps the icon shown before the claim, although the minion is at level 3 by now.
    EXPECT_EQ(ready.finalIconName(), "heavy_up_1");
}

TEST_F(UpgradeWidgetsTest, TheNestWidgetShowsTheLevelsRewardsAndAnnouncesAMinionItUnlocked) {
    // The Heavy must not be recruited yet, or the nest would have no new minion to announce.
    NewSave(false);
    // The next value adds the increase of the entry at index 1 in kNestConfig: 7 + 5 = 12.
    PlayerRecord().SetSquadPower(7);
    Load();
    UIBuildingAction& widget = Open(BuildingType::Nest);
    EXPECT_EQ(Default(widget, "Title"), "NEST LEVEL <color=white>1</color>");
    EXPECT_EQ(Default(widget, "SquadPowerNow"), "7");
    EXPECT_EQ(Default(widget, "SquadPowerNext"), "12");
    // One cell per entry: the level's one reward, then one still to be discovered.
    ASSERT_EQ(widget.Cells().size(), 2u);
    // The cells are indexed only after the size check above, which ends the test if there are
    // fewer than two.
    EXPECT_EQ(TextAt(*widget.Cells()[0].Get(), "RewardLabel"), "New Fennik");
    EXPECT_EQ(TextAt(*widget.Cells()[1].Get(), "RewardLabel"), "Undiscovered");

    NewSave(false);
    ReadyToClaim(BuildingType::Nest, "nest");
    Load();
    UIBuildingAction& ready = Open(BuildingType::Nest);
    Claim(ready);
    // The Nest component in the scene answered the level-up request, so the level read here is the
    // one the result must show.
    EXPECT_EQ(Nest::Level(), 2);
    EXPECT_EQ(Final(ready, "Level"), "LVL 2");
    const engine::SceneObject* banner = Child(ready, "Content/StateFinal/NewMinion");
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->activeSelf());
    // The label is the minion's name in capitals, and the portrait below comes from kHeavyInfo.
    EXPECT_EQ(TextAt(ready, "Content/StateFinal/NewMinion/Label"), "HEAVY\nUNLOCKED!");
    EXPECT_EQ(banner->GetComponent<UINewFennikUnlocked>()->iconName(), "portrait_heavy");

    // The next level, paid and waited for, unlocks nothing: no banner.
    ResultEnds();
    // Goes on in the same scene with the same widget, to prove that a banner once shown is taken
    // down again by a later claim.
    BuildingAction& upgrade = ActionOf(BuildingType::Nest);
    ASSERT_EQ(upgrade.CurrentState(), State::Default);
    // Exactly the price of one level: 10 Stone as entry 0 and 10 Wood as entry 1, in the order
    // kLevel lists them.
    SetWallet(CurrencyType::Stone, 10);
    SetWallet(CurrencyType::Wood, 10);
    upgrade.PayResource(0, 10);
    upgrade.PayResource(1, 10);
    upgrade.StartAction();
    // Moves the clock past the 100 s duration; the seconds run below give the action frames in
    // which to notice it.
    services->now += 200;
    Seconds(2.0f);
    ASSERT_EQ(upgrade.CurrentState(), State::Claim);
    Claim(ready);
    EXPECT_EQ(Final(ready, "Level"), "LVL 3");
    // The step from nest level 2 to 3 uses the entry at index 2, a stat increase with no minion in
    // it.
    EXPECT_FALSE(banner->activeSelf());
}

// A new player's upgrade step on the break power widget and egg step on the nest widget: each shows its hint over
// START once START shows, and the first press of START does the step for good, so a widget opened later stays silent.
TEST_F(UpgradeWidgetsTest, TheUpgradeAndEggStepsHintAtStartUntilItIsFirstPressed) {
    struct Case {
        BuildingType building;
        TutorialType step;
        std::string path;
    };
    // Both hints hang under the START button, so they can only be seen while the button itself is.
    const std::string buttons = "Content/StateDefault/ButtonsDefault/StartButton/";
    for (const Case& c : {Case{BuildingType::BreakPowerStation, TutorialType::Upgrade, buttons + "TutorialUpgrade"},
                          Case{BuildingType::Nest, TutorialType::EggSpawn, buttons + "TutorialEggSpawn"}}) {
        SCOPED_TRACE(c.path);
        // Each case starts on a new save, so neither tutorial step is done when its widget opens.
        NewSave(false);
        Load();
        UIBuildingAction& widget = Open(c.building);
        const engine::SceneObject* hint = Child(widget, c.path + "/TutorialHint");
        ASSERT_NE(hint, nullptr);
        Frames(2);
        // Nothing is paid yet, so START isn't offered and the hint must stay hidden with it.
        EXPECT_FALSE(Visible(hint));
        BuildingAction& action = ActionOf(c.building);
        SetWallet(CurrencyType::Stone, 10);
        SetWallet(CurrencyType::Wood, 10);
        // Paying both entries in full is what brings up START.
        action.PayResource(0, 10);
        action.PayResource(1, 10);
        Frames(2);
        const engine::SceneObject* start = Child(widget, "Content/StateDefault/ButtonsDefault/StartButton");
        ASSERT_TRUE(Visible(start));
        EXPECT_TRUE(Visible(hint));
        // Showing the hint alone must not complete the step.
        EXPECT_FALSE(Save::Instance().GetData<TutorialSave>()->IsTutorialCompleted(c.step));

        ASSERT_TRUE(start->GetComponent<engine::Button>()->Click());
        EXPECT_EQ(action.CurrentState(), State::Progress);
        // Asks for the hint's own flag, because START leaves the screen with the default state and
        // would hide the hint even if it were still on.
        EXPECT_FALSE(hint->activeSelf());
        EXPECT_TRUE(Save::Instance().GetData<TutorialSave>()->IsTutorialCompleted(c.step));

        // Claimed, and the widget of a later visit shows START for the next level: no hint any more.
        services->now += 200;
        Seconds(2.0f);
        Claim(widget);
        ResultEnds();
        // Loads the scene again on the same save, with no NewSave: the completed step has to come
        // from the save and not from the widget that was pressed.
        Load();
        UIBuildingAction& later = Open(c.building);
        SetWallet(CurrencyType::Stone, 10);
        SetWallet(CurrencyType::Wood, 10);
        // The action is fetched again, since the one above belongs to the scene loaded before.
        ActionOf(c.building).PayResource(0, 10);
        ActionOf(c.building).PayResource(1, 10);
        Frames(2);
        // Without START on screen the check below would pass for the wrong reason, as a hint under
        // a hidden button can't be seen either.
        ASSERT_TRUE(Visible(Child(later, "Content/StateDefault/ButtonsDefault/StartButton")));
        EXPECT_FALSE(Visible(Child(later, c.path + "/TutorialHint")));
    }
}

}  // namespace
}  // namespace vexa::test
