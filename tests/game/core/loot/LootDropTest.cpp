// Pickups as they come out of a drop: how many and when, how each is set up (pop-in, push, body, collider), and the
// single count of a pickup touched twice.
#include "game/core/loot/LootDrop.h"

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/loot/LootObject.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/save/CurrenciesSave.h"
#include "tests/game/core/config/ConfigTesting.h"
#include "tests/game/core/loot/LootContent.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {
namespace {

// Sets up a loot database with one base template and runs drops against a fresh wallet. The tests
// read the pools for the pickups that are out, the wallet for what was counted and `sources` for
// how often it was logged.
class LootDropTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // A fly delay of 5 s at both ends keeps dropped pickups out while they are counted; the
        // longest run below is 150 frames of 0.02 s, or 3 s.
        Write("templates/pickup.json", loot::PickupTemplate("LootObject", 5.0f, 5.0f));
        Write("assets/loot.json", R"({"type": "LootDatabase", "fields": {
            "_baseLootTemplate": {"template": "templates/pickup.json"},
            "_resourcesSprites": {"Meat": "icon_meat"}}})");
        resources = LoadAsset<GameResources>("assets/resources.json", R"({"type": "GameResources", "fields": {
            "_lootDatabase": {"asset": "assets/loot.json"}}})");
        ASSERT_NE(resources, nullptr);
        pools = StartGameServices(resources).pools;
        Save::ResetSave();
        Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
        sub = AnalyticsEvents::CurrencyModifiedLogged.Subscribe(
            [this](CurrencyType, int, const std::string& source) { sources.push_back(source); });
    }
    void TearDown() override {
        sub.Reset();
        Save::ResetSave();
        ConfigFixture::TearDown();
    }
    // Pools are found by template, so this relies on each type having its own: after one Meat and
    // no Wood, the Wood list is empty. Slots whose reference is null are skipped.
    std::vector<LootObject*> Out(CurrencyType type) {
        std::vector<LootObject*> out;
        auto* pool = pools->GetPool<LootObject>(resources->LootDatabase()->GetLootTemplate(type));
        if (pool == nullptr) return out;
        for (const auto& r : pool->activeObjects) {
            if (LootObject* pickup = r.Get()) out.push_back(pickup);
        }
        return out;
    }

    GameResources* resources = nullptr;
    PoolSystem* pools = nullptr;
    std::vector<std::string> sources;
    engine::Subscription sub;
};

// No frame runs between the first drop and its check, so a single pickup must exist when Drop()
// returns. An amount of 0 makes none and adds nothing.
TEST_F(LootDropTest, OnePickupComesAtOnceAndALargerAmountOneEveryFifthOfASecond) {
    LootDrop::Drop({1.0f, 2.0f, 3.0f}, "gathering", {Loot(CurrencyType::Meat, 1), Loot(CurrencyType::Wood, 0)});
    ASSERT_EQ(Out(CurrencyType::Meat).size(), 1u);
    EXPECT_EQ(Out(CurrencyType::Wood).size(), 0u);
    EXPECT_EQ(Currencies::GetUnreserved(CurrencyType::Wood), 0);

    LootDrop::Drop({0.0f, 0.0f, 0.0f}, "killed_enemy", {Loot(CurrencyType::Stone, 5)});
    std::vector<double> spawnedAt;
    const double start = engine::Time::time();
    EXPECT_TRUE(PollUntil(
        "five pickups have come", [&] { return spawnedAt.size() >= 5; }, Poll::Frames(90, [&](int) {
            // Comparing the count before and after a frame gives each new pickup that frame's
            // time.
            const size_t before = Out(CurrencyType::Stone).size();
            Tick(0.02);
            for (size_t i = before; i < Out(CurrencyType::Stone).size(); ++i)
                spawnedAt.push_back(engine::Time::time() - start);
        })));
    ASSERT_EQ(spawnedAt.size(), 5u);
    for (size_t i = 0; i < spawnedAt.size(); ++i) {
        SCOPED_TRACE(i);
        // With i = 3 the expected time is 0.7 s; 0.045 s allows for about two frames of 0.02 s.
        EXPECT_NEAR(spawnedAt[i], 0.2 * static_cast<double>(i) + 0.1, 0.045);  // half a step in: counts round
    }
    // 1.2 s more would fit six further steps of 0.2 s, so a drop that did not stop at 5 would
    // show.
    Frames(60, 0.02);
    EXPECT_EQ(Out(CurrencyType::Stone).size(), 5u);  // no more than the amount
    EXPECT_EQ(Currencies::GetUnreserved(CurrencyType::Stone), 5);
    EXPECT_EQ(sources, (std::vector<std::string>{"gathering", "killed_enemy", "killed_enemy", "killed_enemy",
                                                 "killed_enemy", "killed_enemy"}));
}

TEST_F(LootDropTest, ADroppedPickupPopsInIsPushedUpAndOutAndIsCollectedOnce) {
    LootDrop::Drop({1.0f, 2.0f, 3.0f}, "gathering", {Loot(CurrencyType::Meat, 1)});
    ASSERT_EQ(Out(CurrencyType::Meat).size(), 1u);
    LootObject& pickup = *Out(CurrencyType::Meat)[0];
    EXPECT_EQ(pickup.transform().position(), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(pickup.transform().localScale().x, 0.0f);
    EXPECT_FALSE(pickup.canBeCollected());
    EXPECT_EQ(pickup.worth(), 1);
    EXPECT_EQ(pickup.source(), "gathering");
    EXPECT_EQ(pickup.icon(), "icon_meat");
    ASSERT_NE(pickup.rigidbody(), nullptr);
    EXPECT_FALSE(pickup.rigidbody()->isKinematic());
    // Each horizontal part may point either way but must be 0.5 to 1.5 in size, so a pickup does
    // not rise straight up.
    const engine::Vector3 v = pickup.rigidbody()->velocity();
    EXPECT_GE(std::abs(v.x), 0.5f);
    EXPECT_LE(std::abs(v.x), 1.5f);
    EXPECT_GE(std::abs(v.z), 0.5f);
    EXPECT_LE(std::abs(v.z), 1.5f);
    EXPECT_GE(v.y, 4.0f);
    EXPECT_LE(v.y, 6.0f);
    EXPECT_TRUE(pickup.collider()->enabled());

    Frames(30, 0.02);  // 0.6 s: past the 0.4 s pop-in (with its overshoot)
    EXPECT_NEAR(pickup.transform().localScale().x, 1.0f, 1e-4f);

    int collected = 0;
    auto once = pickup.Collected.Subscribe([&] { ++collected; });
    // The wallet and the log took this pickup at the drop, so collecting it raises no event and
    // leaves the meat at 1.
    pickup.Collect();
    EXPECT_EQ(collected, 0);
    EXPECT_EQ(Currencies::GetUnreserved(CurrencyType::Meat), 1);
    EXPECT_EQ(sources.size(), 1u);
}

TEST_F(LootDropTest, APickupThePlayerCollectsCountsOnCollectionAndLeavesForItsCounterAtOnce) {
    auto* original = resources->LootDatabase()->GetLootTemplate(CurrencyType::Wood)->GetComponent<LootObject>();
    // Spawned straight from the pool, without Drop(), so nothing is counted until Collect().
    LootObject* pickup = pools->Spawn(original, LootDrop::kPoolSize, LootDrop::kPoolGrowth);
    ASSERT_NE(pickup, nullptr);
    pickup->Init(CurrencyType::Wood, 2, 1.0f, false, false, "wood_spawner");
    EXPECT_TRUE(pickup->rigidbody()->isKinematic());
    EXPECT_TRUE(pickup->canBeCollected());
    EXPECT_EQ(Currencies::GetUnreserved(CurrencyType::Wood), 0);

    int collected = 0;
    auto sub = pickup->Collected.Subscribe([&] { ++collected; });
    pickup->Collect();
    // A second touch must not count: the wood stays at 2 instead of reaching 4, and the event is
    // raised once.
    pickup->Collect();
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(Currencies::GetUnreserved(CurrencyType::Wood), 2);
    // The two are counted and held back in the same step; the reserve is released again once the
    // pickup has left.
    EXPECT_EQ(Currencies::GetReserve(CurrencyType::Wood), 2);
    Tick();  // no wait for the player's own pickups
    EXPECT_FALSE(pickup->sceneObject().activeSelf());
    EXPECT_FALSE(pickup->collider()->enabled());
    EXPECT_TRUE(Out(CurrencyType::Wood).empty());
    // No interface in this scene: nothing can fly, so nothing stays held back.
    EXPECT_EQ(Currencies::GetReserve(CurrencyType::Wood), 0);
}

}  // namespace
}  // namespace vexa::test
