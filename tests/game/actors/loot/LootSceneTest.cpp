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
#include "game/core/ui/IQuestItemsHandler.h"
#include "tests/game/actors/loot/LootScene.h"
#include "tests/game/actors/loot/LootTesting.h"
#include "tests/game/core/config/ConfigTesting.h"
#include "tests/game/core/loot/LootContent.h"

namespace vexa::test {
namespace {

using loot::Hit;
using loot::TestTarget;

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

using LootSceneTest = loot::LootScene;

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

// The gameplay panel's quest-item strip as the pickups see it: one fly-to point for every currency.
class TestStrip : public engine::Component, public IQuestItemsHandler {
public:
    void OnEnable() override { IQuestItemsHandler::SetCurrent(this); }
    void OnDisable() override { IQuestItemsHandler::Release(this); }
    IResourceTarget<int>* GetQuestItemDisplay(CurrencyType) override { return counter; }
    loot::TestCounter* counter = nullptr;
};

TEST_F(LootSceneTest, AQuestItemFliesToTheShownStripAndIsSpendableAsItsIconsLand) {
    const CurrencyType crank = CurrencyType::Crank;
    engine::SceneObject* stripObject = engine::SceneObject::Create("QuestItems");
    auto* strip = stripObject->AddComponent<TestStrip>();
    strip->counter = engine::SceneObject::Create("Cell", &stripObject->transform())->AddComponent<loot::TestCounter>();
    engine::SceneObject* flyTo = engine::SceneObject::Create("FlyTo", &strip->counter->transform());
    flyTo->transform().SetPosition({-8.0f, -6.0f, 0.0f});
    strip->counter->Place(flyTo->transform());
    ASSERT_EQ(IQuestItemsHandler::Current(), strip);

    LootDrop::Drop({0.0f, 0.0f, 0.0f}, "gathering", {Loot(crank, 3)});
    EXPECT_EQ(Currencies::GetUnreserved(crank), 3);
    int mostIconsInFlight = 0;
    int shownBefore = Currencies::Get(crank);
    std::vector<int> shownSteps{shownBefore};
    for (int frame = 0; frame < 240; ++frame) {
        Tick();
        mostIconsInFlight = std::max(mostIconsInFlight, IconsInFlight(crank));
        const int shown = Currencies::Get(crank);
        EXPECT_GE(shown, shownBefore);
        if (shown != shownBefore) shownSteps.push_back(shown);
        shownBefore = shown;
    }
    EXPECT_GE(mostIconsInFlight, 1);
    EXPECT_EQ(IconsInFlight(crank), 0);
    EXPECT_EQ(shownSteps.front(), 0);
    EXPECT_GE(shownSteps.size(), 3u) << "the count rises as icons land, not all at once";
    EXPECT_EQ(Currencies::Get(crank), 3);
    EXPECT_EQ(Currencies::GetReserve(crank), 0);
    EXPECT_EQ(PickupsOut(crank), 0);

    // Hidden, the strip is no target: what comes next is shown without a flight.
    stripObject->SetActive(false);
    EXPECT_EQ(IQuestItemsHandler::Current(), nullptr);
    LootDrop::Drop({0.0f, 0.0f, 0.0f}, "gathering", {Loot(crank, 1)});
    for (int frame = 0; frame < 120; ++frame) {
        Tick();
        EXPECT_EQ(IconsInFlight(crank), 0);
    }
    EXPECT_EQ(Currencies::Get(crank), 4);
    EXPECT_EQ(Currencies::GetReserve(crank), 0);
}

}  // namespace
}  // namespace vexa::test
