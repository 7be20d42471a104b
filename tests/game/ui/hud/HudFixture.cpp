/*
 * Sets up a small running game for the HUD tests: services with a clock set by hand, a fresh save,
 * config assets written as JSON, and a scene of stat buildings, cameras and UI holders. SetUp
 * prepares the services and content, and StartScene then loads the scene that the lookups by name
 * and by uid depend on. Upgrades run by moving the clock and then playing frames until the action
 * can be claimed. The camera's reveals are recorded along the way, so a test can check what a tap
 * showed.
 */
#include "tests/game/ui/hud/HudFixture.h"

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Scene.h"
#include "framework/save/Save.h"
#include "framework/ui/UIManager.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/player/Player.h"
#include "game/core/config/GameResources.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/services/The.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingAction.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/ui/panels/UIGameplayPanel.h"
#include "tests/game/core/level/TestLevel.h"
#include "tests/game/ui/GameInterfaceContent.h"

namespace vexa::test {

namespace {

// Writes three identical levels that ask for no loot, so an upgrade can start with an empty wallet
// and takes the same time at each listed level. Table(60) gives three levels of 60 seconds.
std::string Table(int duration) {
    const std::string level = R"({"loot": [], "duration": )" + std::to_string(duration) + "}";
    return R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [)" + level + ", " + level + ", " +
           level + "]}}";
}

constexpr const char* kResources = R"({"type": "GameResources", "fields": {
    "_lootDatabase": {"asset": "assets/loot.json"},
    "_playerStatsIconsDatabase": {"asset": "assets/stat-icons.json"},
    "_skinsDatabase": {"asset": "assets/skins.json"}}})";

}  // namespace

// Lays out four buildings and their five actions as separate root objects, ids 1 to 9, linked by
// reference. The altar is the one building with two actions, red and green.
std::string HudFixture::BuildingsScene() {
    // The type serves as the object's name as well, so Object("GearArmory") finds the building of
    // that type.
    auto building = [](int id, const std::string& type, const std::string& actions) {
        return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + type +
               R"(", "components": [{"type": "Building", "fields": {"_type": ")" + type + R"(", "_actions": [)" +
               actions + "]}}]}";
    };
    // The uid is also the object's name. Extra fields follow the requirement table and must bring
    // their own leading comma.
    auto action = [](int id, const std::string& kind, const std::string& uid, const std::string& table,
                     const std::string& extra = "") {
        return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + uid + R"(", "components": [{"type": ")" + kind +
               R"(", "fields": {"_uid": ")" + uid + R"(", "actionRequirementData": {"asset": ")" + table + "\"}" +
               extra + "}}]}";
    };
    auto ref = [](int id, const std::string& kind) {
        return R"({"object": )" + std::to_string(id) + R"(, "component": ")" + kind + "\"}";
    };
    return building(1, "EvolutionStation", ref(2, "UpgradeEvolutionAction")) + ",\n" +
           action(2, "UpgradeEvolutionAction", "evolution", "assets/t100.json") + ",\n" +
           building(3, "BreakPowerStation", ref(4, "UpgradeBreakPowerAction")) + ",\n" +
           action(4, "UpgradeBreakPowerAction", "break", "assets/t60.json") + ",\n" +
           building(5, "GearArmory", ref(6, "UpgradeGearPowerAction")) + ",\n" +
           action(6, "UpgradeGearPowerAction", "gear", "assets/t100.json") + ",\n" +
           building(7, "AiAltar", ref(8, "UpgradeAiPowerAction") + ", " + ref(9, "UpgradeAiPowerAction")) + ",\n" +
           action(8, "UpgradeAiPowerAction", "ai-red", "assets/t100.json", R"(, "_aiPowerType": "Red")") + ",\n" +
           action(9, "UpgradeAiPowerAction", "ai-green", "assets/t100.json", R"(, "_aiPowerType": "Green")");
}

// Ids 20 to 34 leave room for the buildings below them. The text has no comma at either end
// because StartScene adds the separators. The one registered popup points to templates/boost.json,
// which SetUp writes.
std::string HudFixture::RigScene() {
    return R"(
        {"id": 20, "name": "Main Camera", "components": [{"type": "Camera"}, {"type": "CameraBrain"}]},
        {"id": 21, "name": "POI Camera", "components": [
            {"type": "VirtualCamera", "fields": {"priority": 0}},
            {"type": "VirtualCameraEntity", "fields": {"_brain": {"object": 20, "component": "CameraBrain"},
                                                       "_cam": {"object": 21, "component": "VirtualCamera"}}}]},
        {"id": 22, "name": "Cameras", "components": [{"type": "CameraManager", "fields": {
            "_mainCam": {"object": 20, "component": "Camera"},
            "_poiCamerasEntities": [{"object": 21, "component": "VirtualCameraEntity"}]}}]},
        {"id": 30, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}, {"type": "CanvasGroup"}]},
        {"id": 31, "name": "Panels", "parent": 30, "rect": {}},
        {"id": 32, "name": "Popups", "parent": 30, "rect": {}},
        {"id": 33, "name": "Popovers", "parent": 30, "rect": {}},
        {"id": 34, "name": "UI", "components": [{"type": "UIManager", "fields": {
            "_canvas": {"object": 30}, "_canvasGroup": {"object": 30},
            "_panelHolder": {"object": 31}, "_popupHolder": {"object": 32}, "_popoverHolder": {"object": 33},
            "_popups": [{"template": "templates/boost.json"}]}}]})";
}

// The order matters: services first, then the save and the currencies that live in it, then the
// asset files, and the resources that refer to those files last.
void HudFixture::SetUp() {
    ContentFixture::SetUp();
    engine::SceneObject* manager = engine::SceneObject::Create("GameManager");
    // StartScene loads its scene in Single mode, and the object that holds the services has to
    // outlive that load.
    engine::SceneObject::DontDestroyOnLoad(manager);
    services = manager->AddComponent<TestServices>();
    // A fixed start makes the times repeatable. The unit is seconds: Advance(60) brings the clock
    // to 1,000,060.
    services->now = 1'000'000;
    The::Init(services);
    // The save is reset before Currencies gets its record, so that the wallet works on the new
    // save and not on one left by an earlier test.
    Save::ResetSave();
    Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
    Write("assets/t100.json", Table(100));
    Write("assets/t60.json", Table(60));
    Write("assets/loot.json", R"({"type": "LootDatabase", "fields": {
        "_resourcesSprites": {"Crank": "icon_crank", "Tape": "icon_tape", "Lever": "icon_lever"}}})");
    Write("assets/stat-icons.json", R"({"type": "PlayerStatsIconDatabase", "fields": {
        "_evolutionIcons": ["evo_1", "evo_2", "evo_3"]}})");
    Write("assets/skins.json", R"({"type": "SkinsDatabase", "fields": {"_skins": [
        {"_skinType": 1, "_skinName": "Toxic", "_skinIcon": "skin_toxic"}]}})");
    Write("assets/resources.json", kResources);
    Write("templates/boost.json", R"({"objects": [{"id": 1, "name": "Boost", "rect": {}, "components": [
        {"type": "CanvasGroup"},
        {"type": "UIBoostActionTimePopup", "fields": {"_canvasGroup": {"object": 1, "component": "CanvasGroup"}}}]}]})");
    auto resources = engine::Assets::Load<GameResources>("assets/resources.json");
    ASSERT_TRUE(resources) << resources.error().message;
    services->resources = *resources;
    // Known starting values: tests that expect a first-level icon or wait for a later evolution
    // count from 1.
    PlayerSave& player = *Player::PlayerSave();
    player.SetEvolution(1);
    player.SetBreakPower(1);
    player.SetGearPower(1);
    Save::Instance()
        .GetData<GameProgressSave>()
        ->GetBaseSave()
        .GetBuildingSave(BuildingType::EvolutionStation)
        .IncrementLevel();
}

// The reveal subscription goes first, because its callback captures this fixture and the camera
// manager it listens to belongs to the content torn down below.
void HudFixture::TearDown() {
    _reveals.Reset();
    The::ResetForTests();
    ContentFixture::TearDown();
}

// Joins the rig, the optional buildings and the test's own widgets into one scene. Widgets are a
// comma-separated list of objects without a comma at either end; empty text is left out, as it
// would leave a trailing comma in the JSON.
void HudFixture::StartScene(const std::string& widgets, bool withBuildings) {
    std::string objects = RigScene();
    if (withBuildings) objects = BuildingsScene() + ",\n" + objects;
    if (!widgets.empty()) objects += ",\n" + widgets;
    auto op = LoadScene("__VexaBase", R"({"objects": [)" + objects + "]}", engine::LoadSceneMode::Single);
    ASSERT_FALSE(op->failed()) << op->error();
    // The roots are taken right after the load. Objects made later, such as the level below or the
    // interface from MakeGameInterface, are not among them, so Object doesn't search those; use
    // Descendant from their own root instead.
    _roots = op->scene()->GetRootObjects();
    ui = Find<UIManager>("UI");
    cameras = Find<CameraManager>("Cameras");
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(cameras, nullptr);
    services->ui = ui;
    // The level needs the scene's camera manager, so it is made after the load and given its
    // cameras before the services point to it.
    level = engine::SceneObject::Create("Level")->AddComponent<TestLevel>();
    level->cameras = engine::Ref<CameraManager>(cameras);
    services->level = level;
    revealed.clear();
    _reveals = cameras->RevealStateChanged.Subscribe([this](CameraRevealState state, engine::Transform* target) {
        // Only the start of a reveal is recorded, so one tap counts once, however many states the
        // camera passes through.
        if (state == CameraRevealState::Started) revealed.push_back(target);
    });
    Frames(1);
}

// Searches depth first, starting with the root itself, and returns the first match, so with
// duplicate names the earlier one in the tree wins. It doesn't look at the active flag and so also
// finds parts that are switched off.
engine::SceneObject* HudFixture::Descendant(engine::Transform& root, const std::string& name) {
    if (root.sceneObject().name() == name) return &root.sceneObject();
    for (engine::Transform* child : root.children())
        if (engine::SceneObject* found = Descendant(*child, name)) return found;
    return nullptr;
}

// A missing name fails the test but doesn't stop it, and the caller gets null. Callers that use
// the result directly need a name that exists in the scene.
engine::SceneObject* HudFixture::Object(const std::string& name) const {
    for (engine::SceneObject* root : _roots)
        if (engine::SceneObject* found = Descendant(root->transform(), name)) return found;
    ADD_FAILURE() << "no object " << name;
    return nullptr;
}

// Goes through the buildings known to BuildingManager, not the scene's roots, and passes over
// references that point to nothing.
BuildingAction* HudFixture::Action(const std::string& uid) {
    for (Building* building : BuildingManager::GetAllBuildings())
        for (const auto& ref : building->GetAllActions())
            if (BuildingAction* action = ref.Get(); action != nullptr && action->Uid() == uid) return action;
    ADD_FAILURE() << "no action " << uid;
    return nullptr;
}

// The action must be in its default state: one that still waits to be claimed has to be completed
// before it can start again. The assertions end this helper, not the calling test.
void HudFixture::StartUpgrade(const std::string& uid) {
    BuildingAction* action = Action(uid);
    ASSERT_NE(action, nullptr);
    ASSERT_EQ(action->CurrentState(), BuildingAction::State::Default) << uid;
    action->StartAction();
    ASSERT_EQ(action->CurrentState(), BuildingAction::State::Progress) << uid;
}

// The seconds must cover the duration in the action's table, 60 for "break" and 100 for the
// others. The action is left waiting to be claimed.
void HudFixture::FinishUpgrade(const std::string& uid, int seconds) {
    StartUpgrade(uid);
    Advance(seconds);
    WaitForClaim(uid);
}

// Moving the clock doesn't change the state by itself; the action needs frames to notice. The wait
// stops at the first frame in which it can be claimed, so tests can time a toast from here, and
// gives up after 120 frames.
void HudFixture::WaitForClaim(const std::string& uid) {
    for (int frame = 0; frame < 120 && Action(uid)->CurrentState() != BuildingAction::State::Claim; ++frame)
        Frames(1);
    ASSERT_EQ(Action(uid)->CurrentState(), BuildingAction::State::Claim) << uid;
}

// Builds the interface from the game's own templates, copied into the test's content. Returns null
// if the template doesn't load or lacks its manager.
VexaUIManager* HudFixture::MakeGameInterface(bool useIt) {
    for (const char* path : GameInterfaceTemplates())
        CopyGameContent(path);
    auto tmpl = engine::Assets::LoadTemplate("templates/ui/GameUIManager.json");
    EXPECT_TRUE(tmpl) << tmpl.error().message;
    if (!tmpl) return nullptr;
    engine::SceneObject* root = engine::Instantiate(**tmpl);
    auto* game = root != nullptr ? root->GetComponent<VexaUIManager>() : nullptr;
    EXPECT_NE(game, nullptr);
    if (game == nullptr) return nullptr;
    // Set before Init, so that code run while the interface starts up already finds this one in
    // the services.
    if (useIt) services->ui = game;
    // Opens with the gameplay panel. The callback sets that panel up when it is shown, which
    // accounts for the first of the setups that GameplayHudTest counts.
    game->Init(nullptr, game->Currencies(), nullptr, typeid(UIGameplayPanel), [](Panel& shown) {
        if (auto* gameplay = dynamic_cast<UIGameplayPanel*>(&shown)) gameplay->Setup();
    });
    Frames(1);
    return game;
}

void HudFixture::SetWallet(CurrencyType type, int amount) {
    Currencies::SetCurrency(type, amount);
}

// Jumps the clock in one step but plays a single frame: an upgrade can finish while toasts and
// slides hardly move. To let those play, run frames instead.
void HudFixture::Advance(int seconds) {
    services->now += seconds;
    Frames(1);
}

}  // namespace vexa::test
