// A crate on the virtual clock with its dropper, the pooled pickups it drops, the currency bar's counters (meat and
// wood only) and the icons flying to them, a wallet on a fresh save store and the analytics log of every gain.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/ui/CurrencyDisplay.h"
#include "framework/ui/ICurrenciesHandler.h"
#include "framework/ui/UIManager.h"
#include "game/actors/loot/LootConfigContainer.h"
#include "game/actors/loot/LootDropper.h"
#include "game/core/loot/LootObject.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/ui/FlyingCurrencyObject.h"
#include "tests/game/actors/loot/LootTesting.h"
#include "tests/game/core/config/ConfigTesting.h"
#include "tests/game/core/loot/LootContent.h"

namespace vexa::test::loot {

constexpr const char* kIcon = R"({"objects": [{"id": 1, "name": "Icon", "components": [
    {"type": "FlyingCurrencyObject"}]}]})";
// EggRed has its own template; currencies without an override use the base pickup.
constexpr const char* kLoot = R"({"type": "LootDatabase", "fields": {
    "_baseLootTemplate": {"template": "templates/pickup.json"},
    "_resourceObjectOverrides": {"EggRed": {"template": "templates/egg.json"}}}})";
constexpr const char* kFlying = R"({"type": "FlyingObjectDatabase", "fields": {
    "_baseFlyingObjectTemplate": {"template": "templates/icon.json"},
    "_flySettings": {"default": {"spawnRadius": 0.1, "delay": 0.03, "timeBased": true, "duration": 0.5}}}})";
// Refers to the two databases by path, so these must match the names SetUp writes, and both files
// must exist before this asset is loaded.
constexpr const char* kResources = R"({"type": "GameResources", "fields": {
    "_lootDatabase": {"asset": "assets/loot.json"},
    "_flyingObjectDatabase": {"asset": "assets/flying.json"}}})";

// The game's counter as far as flights need it: a fly-to point and what it shows.
class TestCounter : public CurrencyDisplay<int> {
public:
    void Place(engine::Transform& flyTo) { _flyTransform = flyTo; }
    // Collects the reserve and marks the counter as changed, while the empty Refresh leaves out
    // any drawing.
    void Reserve(int amount) override {
        reserve += amount;
        dirty = true;
    }
    void Refresh() override {}
};

// Counters for meat and wood only: quest items have none on the bar.
class TestBar : public engine::Component, public ICurrenciesHandler {
public:
    void Init() override {}
    void Push(const ICurrenciesSettingsProvider&) override {}
    void Pop() override {}
    engine::Transform* Transform() const override { return &transform(); }
    // Ignores the enum's type index and reads the value as a CurrencyType. Meat and Wood share one
    // counter; other currencies get null, which means there is no target on the bar.
    engine::Component* FindCurrencyDisplay(std::type_index, int value) const override {
        const auto type = static_cast<CurrencyType>(value);
        return type == CurrencyType::Meat || type == CurrencyType::Wood ? counter : nullptr;
    }
    TestCounter* counter = nullptr;
};

// Opens the inherited effect pool to the fixture, which sets it before calling Init on the UI.
class SceneUI : public UIManager {
public:
    void UseEffectPool(PoolSystem& pool) { _vfxPool = pool; }
};

// Derived fixtures add content through WriteContent and pickupFields. The raw pointers are
// borrowed from the scene and services and are valid once SetUp has filled them.
class LootScene : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        WriteContent();
        Write("templates/pickup.json", PickupTemplate("LootObject", 0.2f, 0.6f, pickupFields));
        Write("templates/egg.json", PickupTemplate("StoryEggLootObject", 0.1f, 0.1f, pickupFields));
        Write("templates/icon.json", kIcon);
        Write("assets/loot.json", kLoot);
        Write("assets/flying.json", kFlying);
        resources = LoadAsset<GameResources>("assets/resources.json", kResources);
        ASSERT_NE(resources, nullptr);
        ConfigServices& services = StartGameServices(resources);
        pools = services.pools;

        engine::SceneObject* uiObject = engine::SceneObject::Create("UI");
        auto* ui = uiObject->AddComponent<SceneUI>();
        effects = engine::SceneObject::Create("Effects")->AddComponent<PoolSystem>();
        ui->UseEffectPool(*effects);
        bar = engine::SceneObject::Create("Bar")->AddComponent<TestBar>();
        bar->counter = engine::SceneObject::Create("MeatCounter", &bar->transform())->AddComponent<TestCounter>();
        engine::SceneObject* flyTo = engine::SceneObject::Create("FlyTo", &bar->counter->transform());
        flyTo->transform().SetPosition({8.0f, 6.0f, 0.0f});
        bar->counter->Place(flyTo->transform());
        ui->Init(nullptr, bar, nullptr, typeid(Panel));
        // services is a reference, so this makes the hand-built UI the one the running services
        // hold.
        services.ui = ui;

        wallet.Start();
        // Gives the starting 3 Meat before the log subscription, so logs begins empty and a drop
        // of 5 Meat brings the wallet to 8.
        Currencies::ModifyCurrency(CurrencyType::Meat, 3);
        logged = AnalyticsEvents::CurrencyModifiedLogged.Subscribe(
            [this](CurrencyType type, int amount, const std::string& source) {
                // Entries read type:amount:source with the currency as its number, for example
                // "5:1:wood_spawner" for one Wood.
                logs.push_back(std::to_string(static_cast<int>(type)) + ":" + std::to_string(amount) + ":" + source);
            });
        ClearLog();
    }
    void TearDown() override {
        // The handler captures this fixture, so it is disconnected before the rest is torn down.
        logged.Reset();
        wallet.Stop();
        ConfigFixture::TearDown();
    }

    // Returns the target with its dropper not yet started; a test ticks once before the first hit.
    TestTarget& Crate(std::vector<LootDropStep> steps) {
        engine::SceneObject* object = engine::SceneObject::Create("Crate");
        object->transform().SetPosition({1.0f, 0.0f, 1.0f});
        auto* target = object->AddComponent<TestTarget>();
        target->InitHealth();
        target->ToggleActive(true);
        object->AddComponent<LootConfigContainer>()->SetLootConfig(std::move(steps));
        object->AddComponent<LootDropper>();
        return *target;
    }
    // Pickups handed out by the pools and not back yet.
    int PickupsOut(CurrencyType type) {
        // The pool is found by template, not by currency, so currencies that resolve to the same
        // template are counted together.
        engine::SceneObject* original = resources->LootDatabase()->GetLootTemplate(type);
        return HandedOut(pools->GetPool<LootObject>(original));
    }

    int IconsInFlight(CurrencyType type) {
        FlyingCurrencyObject* original = FlyingCurrencyObject::GetTemplate(type);
        // A currency without an icon template counts as 0 instead of reaching through a null
        // pointer.
        return original != nullptr ? HandedOut(effects->GetPool<FlyingCurrencyObject>(&original->sceneObject())) : 0;
    }

    // Further content the pickup templates refer to, written before they load.
    virtual void WriteContent() {}

    // Further authored fields of every pickup template, set before SetUp.
    std::string pickupFields;
    GameResources* resources = nullptr;
    PoolSystem* pools = nullptr;
    PoolSystem* effects = nullptr;
    TestBar* bar = nullptr;
    WalletRecorder wallet;
    std::vector<std::string> logs;
    engine::Subscription logged;
};

}  // namespace vexa::test::loot
