// A crate on the virtual clock with its dropper, the pooled pickups it drops, a loot magnet, the currency bar's
// counters and the icons flying to them: what the wallet holds and shows at every moment, after a reload in the
// middle of a drop, and for a story egg that stays where it was collected.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Preferences.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/CurrencyDisplay.h"
#include "framework/ui/ICurrenciesHandler.h"
#include "framework/ui/UIManager.h"
#include "game/actors/loot/LootConfigContainer.h"
#include "game/actors/loot/LootDropper.h"
#include "game/core/loot/LootDrop.h"
#include "game/core/loot/LootObject.h"
#include "game/core/loot/StoryEggLootObject.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/ui/FlyingCurrencyObject.h"
#include "tests/game/actors/loot/LootTesting.h"
#include "tests/game/core/config/ConfigTesting.h"
#include "tests/game/core/loot/LootContent.h"

namespace vexa::test {
namespace {

using loot::Hit;
using loot::TestTarget;

constexpr const char* kIcon = R"({"objects": [{"id": 1, "name": "Icon", "components": [
    {"type": "FlyingCurrencyObject"}]}]})";
constexpr const char* kLoot = R"({"type": "LootDatabase", "fields": {
    "_baseLootTemplate": {"template": "templates/pickup.json"},
    "_resourceObjectOverrides": {"EggRed": {"template": "templates/egg.json"}}}})";
constexpr const char* kFlying = R"({"type": "FlyingObjectDatabase", "fields": {
    "_baseFlyingObjectTemplate": {"template": "templates/icon.json"},
    "_flySettings": {"default": {"spawnRadius": 0.1, "delay": 0.03, "timeBased": true, "duration": 0.5}}}})";
constexpr const char* kResources = R"({"type": "GameResources", "fields": {
    "_lootDatabase": {"asset": "assets/loot.json"},
    "_flyingObjectDatabase": {"asset": "assets/flying.json"}}})";

// The game's counter as far as flights need it: a fly-to point and what it shows.
class TestCounter : public CurrencyDisplay<int> {
public:
    void Place(engine::Transform& flyTo) { _flyTransform = flyTo; }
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
    engine::Component* FindCurrencyDisplay(std::type_index, int value) const override {
        const auto type = static_cast<CurrencyType>(value);
        return type == CurrencyType::Meat || type == CurrencyType::Wood ? counter : nullptr;
    }
    TestCounter* counter = nullptr;
};

class SceneUI : public UIManager {
public:
    void UseEffectPool(PoolSystem& pool) { _vfxPool = pool; }
};

// The player's magnet: every physics step, each pickup in reach is collected.
class TestMagnet : public engine::Component {
public:
    void FixedUpdate() override {
        for (engine::Collider* c :
             engine::Physics::OverlapSphere(transform().position(), radius, engine::Physics::AllLayers,
                                            engine::QueryTriggerInteraction::Collide)) {
            if (auto* pickup = c->sceneObject().GetComponent<LootObject>()) pickup->Collect();
        }
    }
    float radius = 3.0f;
};

class LootSceneTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        Write("templates/pickup.json", loot::PickupTemplate("LootObject", 0.2f, 0.6f));
        Write("templates/egg.json", loot::PickupTemplate("StoryEggLootObject", 0.1f, 0.1f));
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
        services.ui = ui;

        wallet.Start();
        Currencies::ModifyCurrency(CurrencyType::Meat, 3);
        logged = AnalyticsEvents::CurrencyModifiedLogged.Subscribe(
            [this](CurrencyType type, int amount, const std::string& source) {
                logs.push_back(std::to_string(static_cast<int>(type)) + ":" + std::to_string(amount) + ":" + source);
            });
        ClearLog();
    }
    void TearDown() override {
        logged.Reset();
        wallet.Stop();
        ConfigFixture::TearDown();
    }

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
        engine::SceneObject* original = resources->LootDatabase()->GetLootTemplate(type);
        return loot::HandedOut(pools->GetPool<LootObject>(original));
    }

    int IconsInFlight(CurrencyType type) {
        FlyingCurrencyObject* original = FlyingCurrencyObject::GetTemplate(type);
        return original != nullptr ? loot::HandedOut(effects->GetPool<FlyingCurrencyObject>(&original->sceneObject()))
                                   : 0;
    }

    GameResources* resources = nullptr;
    PoolSystem* pools = nullptr;
    PoolSystem* effects = nullptr;
    TestBar* bar = nullptr;
    loot::WalletRecorder wallet;
    std::vector<std::string> logs;
    engine::Subscription logged;
};

TEST_F(LootSceneTest, DroppedLootIsSavedAtOnceShownAsItsIconsLandAndEndsExactWithNothingOnReserve) {
    const CurrencyType meat = CurrencyType::Meat;
    const CurrencyType wood = CurrencyType::Wood;
    TestTarget& crate = Crate({{{Loot(meat, 5)}}, {{Loot(wood, 1), Loot(meat, 2)}}});
    engine::SceneObject* player = engine::SceneObject::Create("Player");
    player->AddComponent<TestMagnet>();
    Tick();

    crate.TakeDamage(Hit(60));  // to 40: the first step
    EXPECT_EQ(Currencies::GetUnreserved(meat), 8);
    EXPECT_EQ(Currencies::Get(meat), 3);
    EXPECT_TRUE(logs.empty());                  // each pickup is logged as it comes out
    for (int frame = 0; frame < 30; ++frame) {  // 0.5 s: the pickups come one every 0.2 s
        Tick();
        EXPECT_EQ(Currencies::GetUnreserved(meat), 8);
    }
    EXPECT_GE(logs.size(), 2u);
    EXPECT_LE(logs.size(), 3u);

    crate.TakeDamage(Hit(40));  // the killing hit: the last step
    EXPECT_EQ(Currencies::GetUnreserved(meat), 10);
    EXPECT_EQ(Currencies::GetUnreserved(wood), 1);

    // A pickup the player walks over (not auto-collected) is counted by the magnet's first touch only.
    LootObject* dropped = pools->Spawn(resources->LootDatabase()->GetLootTemplate(wood)->GetComponent<LootObject>(),
                                       LootDrop::kPoolSize, LootDrop::kPoolGrowth);
    ASSERT_NE(dropped, nullptr);
    dropped->transform().SetPosition({0.5f, 0.0f, 0.0f});
    dropped->Init(wood, 1, 1.0f, false, false, "wood_spawner");
    EXPECT_EQ(Currencies::GetUnreserved(wood), 1);

    int shownBefore = Currencies::Get(meat);
    int mostIconsInFlight = 0;
    for (int frame = 0; frame < 240; ++frame) {  // 4 s: every pickup spawned, collected and landed
        Tick();
        mostIconsInFlight = std::max(mostIconsInFlight, IconsInFlight(meat));
        const int shown = Currencies::Get(meat);
        EXPECT_GE(shown, shownBefore);  // the counter only rises, as icons land
        EXPECT_LE(shown, Currencies::GetUnreserved(meat));
        shownBefore = shown;
    }
    EXPECT_EQ(Currencies::GetUnreserved(meat), 10);
    EXPECT_EQ(Currencies::Get(meat), 10);
    EXPECT_EQ(Currencies::GetReserve(meat), 0);
    EXPECT_EQ(Currencies::GetUnreserved(wood), 2);
    EXPECT_EQ(Currencies::Get(wood), 2);
    EXPECT_EQ(Currencies::GetReserve(wood), 0);
    EXPECT_EQ(PickupsOut(meat), 0);
    EXPECT_EQ(PickupsOut(wood), 0);
    EXPECT_GE(mostIconsInFlight, 1);
    EXPECT_EQ(IconsInFlight(meat), 0);
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "0:1:unknown_source"), 7);
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "5:1:unknown_source"), 1);
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "5:1:wood_spawner"), 1);
    EXPECT_EQ(logs.size(), 9u);
}

TEST_F(LootSceneTest, AProcessEndedMidDropFindsTheWholeDropInTheWalletOnceAtTheNextStart) {
    const CurrencyType meat = CurrencyType::Meat;
    TestTarget& crate = Crate({{{Loot(meat, 5)}}});
    Tick();
    crate.TakeDamage(Hit(100));
    Frames(30);  // 0.5 s: two or three of the five pickups are out
    ASSERT_LT(PickupsOut(meat), 5);

    // The next start reads the wallet record as the store holds it now; its reserve starts empty.
    const std::string stored = engine::Preferences::GetString("CURRENCIES_SAVE", "<none>");
    EXPECT_EQ(stored, R"({"_currencies":{"0":8}})");
    Save::ResetSave();
    Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
    EXPECT_EQ(Currencies::Get(meat), 8);
    EXPECT_EQ(Currencies::GetReserve(meat), 0);

    // What the old drop still shows never counts again.
    Frames(240);
    EXPECT_EQ(Currencies::Get(meat), 8);
    EXPECT_EQ(Currencies::GetUnreserved(meat), 8);
}

TEST_F(LootSceneTest, ADropCutShortInTheProcessLeavesNothingOnReserve) {
    const CurrencyType meat = CurrencyType::Meat;
    LootDrop::Drop({0.0f, 0.0f, 0.0f}, "gathering", {Loot(meat, 10)});
    Frames(30);
    engine::Tweens::KillAll();  // a reset of every tween (a scene change): flights and the drop's spread stop
    for (auto* pickupPool : {pools->GetPool<LootObject>(resources->LootDatabase()->GetLootTemplate(meat))}) {
        ASSERT_NE(pickupPool, nullptr);
        pickupPool->ResetPool();
    }
    Frames(120);
    EXPECT_EQ(Currencies::GetUnreserved(meat), 13);
    EXPECT_EQ(Currencies::GetReserve(meat), 0);
    EXPECT_EQ(Currencies::Get(meat), 13);
}

TEST_F(LootSceneTest, ACollectedStoryEggStaysWhereItIsAndIsSpendableOnceItsFlyDelayHasPassed) {
    const CurrencyType egg = CurrencyType::EggRed;
    LootDrop::Drop({2.0f, 0.0f, 0.0f}, "egg_spawner", {Loot(egg, 1)});
    EXPECT_EQ(Currencies::GetUnreserved(egg), 1);
    EXPECT_EQ(Currencies::Get(egg), 0);  // held back until the egg has done its collect sequence
    Frames(30);
    EXPECT_EQ(Currencies::GetUnreserved(egg), 1);
    EXPECT_EQ(Currencies::GetReserve(egg), 0);
    EXPECT_EQ(Currencies::Get(egg), 1);
    EXPECT_EQ(PickupsOut(egg), 1);  // never pooled again: authored logic takes it from here

    auto* pool = pools->GetPool<LootObject>(resources->LootDatabase()->GetLootTemplate(egg));
    ASSERT_NE(pool, nullptr);
    LootObject* collected = pool->activeObjects.back().Get();
    ASSERT_NE(collected, nullptr);
    EXPECT_NE(dynamic_cast<StoryEggLootObject*>(collected), nullptr);
    EXPECT_TRUE(collected->sceneObject().activeSelf());
    collected->Collect();  // touched again by the magnet
    Frames(30);
    EXPECT_EQ(Currencies::GetUnreserved(egg), 1);
    EXPECT_EQ(Currencies::GetReserve(egg), 0);
}

TEST_F(LootSceneTest, AQuestItemWithoutACounterOnTheBarIsShownAtOnceAfterItsFlyDelay) {
    const CurrencyType crank = CurrencyType::Crank;
    LootDrop::Drop({0.0f, 0.0f, 0.0f}, "gathering", {Loot(crank, 2)});
    EXPECT_EQ(Currencies::GetUnreserved(crank), 2);
    Frames(120);
    EXPECT_EQ(Currencies::Get(crank), 2);
    EXPECT_EQ(Currencies::GetReserve(crank), 0);
    EXPECT_EQ(PickupsOut(crank), 0);
}

}  // namespace
}  // namespace vexa::test
