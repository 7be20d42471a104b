/*
 * Builds a small game world in which tests can drive the widgets of two buildings, one paid from
 * the wallet and one by deposits. SetUp writes the content, starts the services and makes an
 * interface that outlives scene loads; StartRun then has to be called before the buildings are
 * used, and again for each new game. Every run resets the save and loads a scene whose requirement
 * tables come from the caller. The remaining helpers set the wallet, let time pass and read what
 * the interface shows. Visible and Child work on the scene tree alone and need nothing from the
 * fixture.
 */
#include "tests/game/ui/buildings/BuildingWidgetFixture.h"

#include <cmath>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/Text.h"
#include "framework/core/PoolSystem.h"
#include "framework/save/Save.h"
#include "framework/ui/UIFloatingText.h"
#include "game/core/config/GameResources.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/CurrencySources.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/services/The.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/ui/currencies/UICurrencies.h"

namespace vexa::test {

namespace {

constexpr const char* kIcon = R"({"objects": [{"id": 1, "name": "Icon", "rect": {}, "components": [
    {"type": "FlyingCurrencyObject"}]}]})";
constexpr const char* kFloatingText = R"({"objects": [{"id": 1, "name": "FloatingText", "rect": {}, "components": [
    {"type": "Text"}, {"type": "UIFloatingText"}]}]})";
constexpr const char* kLoot = R"({"type": "LootDatabase", "fields": {
    "_resourcesSprites": {"Wood": "icon_wood", "Stone": "icon_stone", "Metal": "icon_metal"},
    "_resourceNames": {"Wood": "WOOD"}}})";
// Short delays and a half-second flight keep the wait for icons brief: a third icon lands about 2
// * 0.02 + 0.5 = 0.54 s in.
constexpr const char* kFlying = R"({"type": "FlyingObjectDatabase", "fields": {
    "_baseFlyingObjectTemplate": {"template": "templates/icon.json"},
    "_flySettings": {"default_ui": {"spawnRadius": 0.1, "delay": 0.02, "timeBased": true, "duration": 0.5}}}})";
constexpr const char* kResources = R"({"type": "GameResources", "fields": {
    "_lootDatabase": {"asset": "assets/loot.json"},
    "_flyingObjectDatabase": {"asset": "assets/flying.json"}}})";

// The game's interface as far as the widgets meet it: a holder the actions make their widgets under, the pool, the
// floating texts and a currency bar with a row per resource (the game's row template).
constexpr const char* kInterface = R"({"objects": [
    {"id": 1, "name": "GameUI", "rect": {}, "components": [
        {"type": "Canvas"}, {"type": "CanvasGroup"}, {"type": "PoolSystem"},
        {"type": "FloatingUITextManager", "fields": {"_poolSystem": {"object": 1, "component": "PoolSystem"},
            "_template": {"template": "templates/floating.json"}}},
        {"type": "VexaUIManager", "fields": {
            "_canvas": {"object": 1, "component": "Canvas"}, "_canvasGroup": {"object": 1, "component": "CanvasGroup"},
            "_panelHolder": {"object": 2}, "_popupHolder": {"object": 2}, "_popoverHolder": {"object": 2},
            "_popups": [{"template": "templates/ui/UITopUpResourcesPopup.json"}],
            "_floatingUiText": {"object": 1, "component": "FloatingUITextManager"},
            "_vfxPool": {"object": 1, "component": "PoolSystem"},
            "_currencies": {"object": 3, "component": "UICurrencies"}}}]},
    {"id": 2, "name": "Screens", "parent": 1, "rect": {}},
    {"id": 3, "name": "CurrencyBar", "parent": 1, "rect": {"anchoredPosition": [-400, 600]}, "components": [
        {"type": "UICurrencies", "fields": {
            "_currencyDisplayTemplate": {"template": "templates/ui/UICurrencyDisplay.json"},
            "_currencyDisplayHolder": {"object": 4}}}]},
    {"id": 4, "name": "Rows", "parent": 3, "rect": {}}
]})";

// The armory's upgrade is paid from the wallet, the station's construction by deposits; both widgets are the game's.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Armory", "components": [{"type": "Building", "fields": {"_type": "GearArmory",
        "_actions": [{"object": 2, "component": "UIBuildingActionTest.InventoryAction"}]}}]},
    {"id": 2, "name": "ArmoryUpgrade", "components": [{"type": "UIBuildingActionTest.InventoryAction", "fields": {
        "_uid": "armory-upgrade", "actionRequirementData": {"asset": "assets/armory.json"},
        "uiTemplate": {"template": "templates/ui/UIBuildingAction.json"}}}]},
    {"id": 3, "name": "Station", "components": [{"type": "Building", "fields": {"_type": "EvolutionStation",
        "_actions": [{"object": 4, "component": "BuildingConstructionAction"}]}}]},
    {"id": 4, "name": "StationConstruction", "components": [{"type": "BuildingConstructionAction", "fields": {
        "_uid": "station-build", "_buildingName": "Evolution Station", "_playVfxOnComplete": false,
        "actionRequirementData": {"asset": "assets/station.json"},
        "uiTemplate": {"template": "templates/ui/UIPaymentBuildingAction.json"}}}]}
]})";

// Paid from the wallet at its start; claiming it raises its building.
class InventoryTestAction : public BuildingAction {
public:
    // This is what sets the armory apart from the station: its price comes out of the wallet and
    // not from deposits.
    PaymentType Payment() const override { return PaymentType::FromInventory; }
    std::string AnalyticsName() const override { return "test_upgrade"; }
    // Naming the base brings in its reflected fields, so the scene can set `_uid`, the requirement
    // table and the widget template on this type.
    static void Reflect(engine::TypeBuilder<InventoryTestAction>& t) { t.Base<BuildingAction>(); }

protected:
    // The base finishes the action first, then the building gains its level. An action without an
    // owner completes but raises nothing.
    void OnComplete() override {
        BuildingAction::OnComplete();
        if (Building* owner = GetOwner()) owner->LevelUp();
    }
};
// Registered while the program starts, before any scene is read. The name has to match the
// component type in kScene exactly, or the armory's action cannot be created.
const engine::TypeRegistrar<InventoryTestAction> registrar("UIBuildingActionTest.InventoryAction");

}  // namespace

// Each step leans on the one before: content, resources, services, wallet and lastly the
// interface. A failed assertion ends SetUp there, leaving the later members unset.
void BuildingWidgetFixture::SetUp() {
    ContentFixture::SetUp();
    for (const char* path : {"templates/ui/UIBuildingAction.json", "templates/ui/UIPaymentBuildingAction.json",
                             "templates/ui/UIRequirementCell.json", "templates/ui/UIPaymentRequirementCell.json",
                             "templates/ui/UICurrencyDisplay.json", "templates/ui/UITopUpResourcesPopup.json",
                             "templates/ui/UITopUpResourcesRow.json"})
        CopyGameContent(path);
    Write("templates/icon.json", kIcon);
    Write("templates/floating.json", kFloatingText);
    Write("templates/interface.json", kInterface);
    Write("assets/loot.json", kLoot);
    Write("assets/flying.json", kFlying);
    Write("assets/resources.json", kResources);
    auto loaded = engine::Assets::Load<GameResources>("assets/resources.json");
    ASSERT_TRUE(loaded) << loaded.error().message;
    resources = *loaded;

    engine::SceneObject* manager = engine::SceneObject::Create("GameManager");
    // StartRun loads its scene in Single mode, which clears away ordinary objects. The services,
    // and the interface further down, have to survive that.
    engine::SceneObject::DontDestroyOnLoad(manager);
    services = manager->AddComponent<WidgetServices>();
    // A fixed starting time, so results do not depend on the machine's clock.
    services->now = 1'000'000;
    services->resources = resources;
    audio = manager->AddComponent<RecordingAudio>();
    The::Init(services);
    publisher = std::make_shared<AdPublisher>();
    The::SetPublisher(publisher);
    Save::ResetSave();
    // Done before the interface is made, so the currency bar finds a wallet when it initialises.
    Currencies::Init(Save::Instance().GetData<CurrenciesSave>());

    auto tmpl = engine::Assets::LoadTemplate("templates/interface.json");
    ASSERT_TRUE(tmpl) << tmpl.error().message;
    engine::SceneObject* root = engine::Instantiate(**tmpl);
    ASSERT_NE(root, nullptr);
    engine::SceneObject::DontDestroyOnLoad(root);
    ui = root->GetComponent<VexaUIManager>();
    ASSERT_NE(ui, nullptr);
    services->ui = ui;
    // The pool and the floating texts are components of the interface itself, so the services can
    // only be given them once it exists.
    services->pools = root->GetComponent<vexa::PoolSystem>();
    services->floatingUi = ui->FloatingUIText();
    // Last, because by now the services know the interface, the pool and the floating texts that
    // initialising may ask for.
    ui->Init(nullptr, ui->Currencies(), audio, typeid(Panel));
}

// Undoes the global state in reverse: the publisher goes while the services are still there, and
// the base fixture cleans up last.
void BuildingWidgetFixture::TearDown() {
    The::SetPublisher(nullptr);
    CurrencySources::ResetForTests();
    The::ResetForTests();
    ContentFixture::TearDown();
}

// Takes the two requirement tables as JSON text. Call it before Armory, Station or ArmoryLevel,
// since it loads the scene that holds the buildings.
void BuildingWidgetFixture::StartRun(const std::string& armoryTable, const std::string& stationTable) {
    // Each run starts from a new game: no level, deposit or coin from a run before.
    engine::Preferences::DeleteAll();
    Save::ResetSave();
    Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
    // Assets load once per process, so each run's tables get paths of their own.
    ++_runs;
    // The first run reads assets/armory1.json, the second assets/armory2.json, and so on.
    const std::string armory = "assets/armory" + std::to_string(_runs) + ".json";
    const std::string station = "assets/station" + std::to_string(_runs) + ".json";
    Write(armory, armoryTable);
    Write(station, stationTable);
    std::string scene = kScene;
    // Points the scene at this run's table. The path has to appear in kScene word for word, since
    // replace throws when find comes back with nothing; the same holds for the station.
    scene.replace(scene.find("assets/armory.json"), std::string("assets/armory.json").size(), armory);
    scene.replace(scene.find("assets/station.json"), std::string("assets/station.json").size(), station);
    auto op = LoadScene("__VexaBase", scene, engine::LoadSceneMode::Single);
    ASSERT_FALSE(op->failed()) << op->error();
}

// The scene gives each building exactly one action, so the front one is the upgrade. A reference
// taken here belongs to the current run and must not be kept across StartRun.
BuildingAction& BuildingWidgetFixture::Armory() {
    return *BuildingManager::GetBuilding(BuildingType::GearArmory)->GetAllActions().front().Get();
}

BuildingAction& BuildingWidgetFixture::Station() {
    return *BuildingManager::GetBuilding(BuildingType::EvolutionStation)->GetAllActions().front().Get();
}

// Call it only while the action has its widget on screen; the widget is made by the action, not by
// this fixture.
UIBuildingAction& BuildingWidgetFixture::Widget(BuildingAction& action) {
    engine::SceneObject* widget = action.ActionUi();
    EXPECT_NE(widget, nullptr);
    return *widget->GetComponent<UIBuildingAction>();
}

int BuildingWidgetFixture::ArmoryLevel() {
    return BuildingManager::GetBuilding(BuildingType::GearArmory)->Level();
}

void BuildingWidgetFixture::SetWallet(CurrencyType type, int amount) {
    Currencies::SetCurrency(type, amount);
    // Raised with a change of 0 so that listeners take up the new amount without seeing a gain or
    // a loss.
    Currencies::CurrencyModified.Raise(type, 0);
}

int BuildingWidgetFixture::Wallet(CurrencyType type) {
    // The amount as saved, including what is still on its way as flying icons. Counter can lag
    // behind it until they land.
    return Currencies::GetUnreserved(type);
}

void BuildingWidgetFixture::Seconds(float seconds) {
    // Sixty frames make a second: 0.5 gives 30 frames. Rounding matters because a product a hair
    // below a whole number would lose a frame to a plain cast.
    Frames(static_cast<int>(std::lround(seconds * 60.0f)));
}

std::string BuildingWidgetFixture::Counter(CurrencyType type) const {
    const auto* bar = dynamic_cast<const UICurrencies*>(ui->Currencies());
    const UICurrencyDisplay* display = bar != nullptr ? bar->Display(type) : nullptr;
    return display != nullptr && display->countText() != nullptr ? display->countText()->text() : "<none>";
}

int BuildingWidgetFixture::FloatingTexts(const std::string& text) const {
    int count = 0;
    // A label elsewhere may carry the same words, so only texts that sit on a floating text object
    // are counted.
    for (const engine::Text* shown : ui->sceneObject().GetComponentsInChildren<engine::Text>())
        if (shown->text() == text && shown->GetComponent<UIFloatingText>() != nullptr) ++count;
    return count;
}

// An object counts as visible only if it and every parent up to the root are active and not shrunk
// to almost nothing, as a closing animation may leave them. Each level's own scale is tested, not
// the product: two nested scales of 0.05 both pass.
bool Visible(const engine::SceneObject* object) {
    for (const engine::SceneObject* o = object; o != nullptr;) {
        if (!o->activeSelf() || o->transform().localScale().x < 0.01f) return false;
        const engine::Transform* parent = o->transform().parent();
        o = parent != nullptr ? &parent->sceneObject() : nullptr;
    }
    // The loop ends here after the root has passed, or at once for null, which is not visible.
    return object != nullptr;
}

// Follows a path of names down from the widget. For "Card/Label" the first round looks up "Card"
// and moves start to 5, the second takes the rest, "Label", and stops. A name that is not found
// ends the walk with null, which Visible accepts.
const engine::SceneObject* Child(const engine::Component& widget, const std::string& path) {
    const engine::Transform* node = &widget.transform();
    std::size_t start = 0;
    while (node != nullptr && start <= path.size()) {
        const std::size_t end = path.find('/', start);
        node = node->Find(path.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return node != nullptr ? &node->sceneObject() : nullptr;
}

}  // namespace vexa::test
