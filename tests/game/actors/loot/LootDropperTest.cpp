// The dropper spreads its steps over the target's health: which hits drop which steps, that the last waits for the
// killing hit, that a step never drops twice however the health goes up and down, and its set-up paths.
#include "game/actors/loot/LootDropper.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/actors/loot/IDynamicLootConfigProvider.h"
#include "game/actors/loot/LootConfigContainer.h"
#include "tests/game/actors/loot/LootTesting.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using loot::Hit;
using loot::TestTarget;
using Gains = std::vector<std::pair<CurrencyType, int>>;

// One currency per step, so the wallet tells which steps dropped and in which order.
constexpr CurrencyType kStepCurrency[] = {CurrencyType::Meat,  CurrencyType::Wood,  CurrencyType::Stone,
                                          CurrencyType::Metal, CurrencyType::Glass, CurrencyType::Nails};

// Builds steps of one unit each. The count must not exceed the six entries of kStepCurrency,
// because the index is not checked.
std::vector<LootDropStep> Steps(int count) {
    std::vector<LootDropStep> steps;
    for (int i = 0; i < count; ++i)
        steps.push_back(LootDropStep{{Loot(kStepCurrency[i], 1)}});
    return steps;
}

// Turns step indices into the gains the wallet should have recorded. Order matters in the
// comparison: {1, 2} expects Wood before Stone.
Gains StepsDropped(std::vector<int> indices) {
    Gains gains;
    for (int i : indices)
        gains.emplace_back(kStepCurrency[i], 1);
    return gains;
}

// Holds the wallet recorder and the target that HitTo and HealTo act on. Make replaces that
// target, so after a second call the helpers no longer reach the earlier object.
class LootDropperTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        wallet.Start();
    }
    void TearDown() override {
        wallet.Stop();
        EngineFixture::TearDown();
    }

    // A target at full health with the steps, started.
    LootDropper& Make(int steps, int maxHealth = 100) {
        engine::SceneObject* object = engine::SceneObject::Create("Breakable");
        target = object->AddComponent<TestTarget>();
        target->max = maxHealth;
        target->InitHealth();
        target->ToggleActive(true);
        object->AddComponent<LootConfigContainer>()->SetLootConfig(Steps(steps));
        LootDropper* dropper = object->AddComponent<LootDropper>();
        // Starts the dropper once health and steps are both in place, so the tests can hit the
        // target straight away.
        Tick();
        return *dropper;
    }
    // Hits down to `health` (a zero-damage hit when already there).
    void HitTo(int health) { target->TakeDamage(Hit(target->CurrentHealth() - health)); }
    // Changes health through ModifyHealth instead of TakeDamage, so the dropper does not see a
    // hit. It can also lower health: from 100, HealTo(60) passes -40.
    void HealTo(int health) { target->ModifyHealth(health - target->CurrentHealth()); }
    // Hands over the recorded gains and leaves an empty list, so an expectation covers just what
    // dropped since the previous call.
    Gains TakeGains() { return std::exchange(wallet.gains, {}); }

    loot::WalletRecorder wallet;
    TestTarget* target = nullptr;
};

TEST_F(LootDropperTest, EachHitDropsTheStepsItsHealthPassedAndTheLastOnlyOnDeath) {
    struct Case {
        const char* name;
        int steps;
        std::vector<std::pair<int, std::vector<int>>> hits;  // health after the hit, steps it drops
    };
    // The number of steps due is the lost share of health times the step count, rounded down. With
    // 4 steps, health 74 gives 1.04, so step 0 drops; health 20 gives 3.2, so steps 1 and 2
    // follow. Health 26 gives 2.96 and still just two steps, while exactly 75 already gives 1. At
    // health 1 the result is 3.96, which keeps the last step back until 0.
    const std::vector<Case> cases = {
        {"one by one", 4, {{74, {0}}, {20, {1, 2}}, {0, {3}}}},
        {"exact boundary", 4, {{75, {0}}, {50, {1}}, {25, {2}}, {1, {}}, {0, {3}}}},
        {"floor of 2.96", 4, {{26, {0, 1}}}},
        {"one killing hit", 4, {{0, {0, 1, 2, 3}}}},
        {"one killing hit, six steps", 6, {{0, {0, 1, 2, 3, 4, 5}}}},
        {"a single step waits for death", 1, {{1, {}}, {0, {0}}}},
        {"zero-damage hits drop nothing", 4, {{100, {}}, {60, {0}}, {60, {}}}},
        {"no steps", 0, {{50, {}}, {0, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object per case, so dropped steps and health do not carry over from the case
        // before.
        LootDropper& dropper = Make(c.steps);
        EXPECT_TRUE(dropper.initialized());
        for (const auto& [health, dropped] : c.hits) {
            SCOPED_TRACE(health);
            HitTo(health);
            EXPECT_EQ(TakeGains(), StepsDropped(dropped));
        }
    }
}

TEST_F(LootDropperTest, AHealedTargetNeverDropsAStepTwice) {
    LootDropper& dropper = Make(4);
    // 70 of 100 lost over 4 steps gives 2.8, so two steps are due.
    HitTo(30);
    EXPECT_EQ(TakeGains(), StepsDropped({0, 1}));
    EXPECT_EQ(dropper.lootDropStep(), 2);

    HealTo(100);
    HitTo(60);
    EXPECT_EQ(TakeGains(), Gains{});
    EXPECT_EQ(dropper.lootDropStep(), 1);  // the health's step falls back; the dropped steps stay dropped
    // Health 40 gives 2.4, so two steps are due again, and both have dropped before.
    HitTo(40);
    EXPECT_EQ(TakeGains(), Gains{});
    // Health 20 gives 3.2: the third step is due for the first time, and it alone drops.
    HitTo(20);
    EXPECT_EQ(TakeGains(), StepsDropped({2}));
    HealTo(90);
    HitTo(0);
    EXPECT_EQ(TakeGains(), StepsDropped({3}));
}

TEST_F(LootDropperTest, HasLootLooksOnlyAtStepsNotDroppedYet) {
    LootDropper& dropper = Make(4);
    // Meat sits in step 0 and Metal in step 3, so the search has to cover all the pending steps
    // and not just the next one. Gem is in none of them.
    EXPECT_TRUE(dropper.HasLoot(CurrencyType::Meat));
    EXPECT_TRUE(dropper.HasLoot(CurrencyType::Metal));
    EXPECT_FALSE(dropper.HasLoot(CurrencyType::Gem));
    HitTo(40);  // steps 0 and 1 drop
    EXPECT_FALSE(dropper.HasLoot(CurrencyType::Meat));
    EXPECT_FALSE(dropper.HasLoot(CurrencyType::Wood));
    EXPECT_TRUE(dropper.HasLoot(CurrencyType::Stone));
    // Full health does not make dropped steps pending again, so Wood stays unavailable.
    HealTo(100);
    EXPECT_FALSE(dropper.HasLoot(CurrencyType::Wood));
}

TEST_F(LootDropperTest, HasLootSetsUpADropperThatHasNotStarted) {
    engine::SceneObject* object = engine::SceneObject::Create("Breakable");
    target = object->AddComponent<TestTarget>();
    target->InitHealth();
    target->ToggleActive(true);
    object->AddComponent<LootConfigContainer>()->SetLootConfig(Steps(2));
    LootDropper* dropper = object->AddComponent<LootDropper>();
    // No tick has run since the dropper was added, so this query itself has to find the target and
    // read the steps.
    EXPECT_TRUE(dropper->HasLoot(CurrencyType::Wood));
    EXPECT_TRUE(dropper->initialized());
    // Still without a tick: the set-up done by HasLoot must also have connected the dropper to the
    // target's hits, or nothing would drop here.
    HitTo(0);
    EXPECT_EQ(TakeGains(), StepsDropped({0, 1}));
}

TEST_F(LootDropperTest, ATargetWithoutHealthYetIsFollowedFromItsFirstHealthChange) {
    engine::SceneObject* object = engine::SceneObject::Create("Unit");
    target = object->AddComponent<TestTarget>();
    target->ToggleActive(true);
    object->AddComponent<LootConfigContainer>()->SetLootConfig(Steps(4));
    LootDropper* dropper = object->AddComponent<LootDropper>();
    Tick();
    // Missing health differs from a missing target: the dropper stays on the object and waits,
    // uninitialized, instead of removing itself.
    EXPECT_FALSE(dropper->initialized());

    HealTo(100);
    EXPECT_TRUE(dropper->initialized());
    EXPECT_EQ(dropper->lootDropStep(), 0);
    HealTo(60);  // a later health change is not a hit
    EXPECT_EQ(TakeGains(), Gains{});
    // The earlier fall to 60 dropped nothing, but the steps it passed are not lost. This hit
    // reaches 50, where two steps are due, and pays out both.
    HitTo(50);
    EXPECT_EQ(TakeGains(), StepsDropped({0, 1}));
}

TEST_F(LootDropperTest, ADropperWithoutTargetOrSourceRemovesItself) {
    // The first round has steps but no target, the second a target but no loot source. Either gap
    // alone is enough for removal.
    for (bool withTarget : {false, true}) {
        SCOPED_TRACE(withTarget);
        engine::SceneObject* object = engine::SceneObject::Create("Object");
        if (withTarget) {
            object->AddComponent<TestTarget>()->InitHealth();
        } else {
            object->AddComponent<LootConfigContainer>()->SetLootConfig(Steps(2));
        }
        // Held through a Ref because the component is expected to be destroyed during the ticks; a
        // plain pointer could not be asked about that afterwards.
        const engine::Ref<LootDropper> dropper(object->AddComponent<LootDropper>());
        Tick();
        Tick();
        EXPECT_TRUE(dropper.IsNull());
    }
}

// A camp's loot follows its units.
class TestDynamicLoot : public engine::Component, public IDynamicLootConfigProvider {
public:
    // Returns a copy, so a caller keeps the old steps after the field changes until it asks again.
    // LootChanged is what tells it to.
    std::vector<std::vector<Loot>> GetLootConfig() const override { return steps; }
    std::vector<std::vector<Loot>> steps;
};

// Both pointers are borrowed from the camp's scene object, and the source may be destroyed while
// the dropper lives on.
struct Camp {
    TestDynamicLoot* source;
    LootDropper* dropper;
};

// A camp at full health whose dropper reads a dynamic source of meat, then wood; not started yet.
Camp MakeCamp(TestTarget*& target) {
    // Assigns the caller's target through the reference, which lets the fixture's HitTo work on
    // the camp.
    engine::SceneObject* object = engine::SceneObject::Create("Camp");
    target = object->AddComponent<TestTarget>();
    target->InitHealth();
    target->ToggleActive(true);
    auto* source = object->AddComponent<TestDynamicLoot>();
    source->steps = {{Loot(CurrencyType::Meat, 1)}, {Loot(CurrencyType::Wood, 1)}};
    return {source, object->AddComponent<LootDropper>()};
}

TEST_F(LootDropperTest, ChangedStepsOfADynamicSourceAreReadAgain) {
    TestDynamicLoot* source = MakeCamp(target).source;
    Tick();

    source->steps = {{Loot(CurrencyType::Gem, 2)}, {Loot(CurrencyType::Stone, 1)}};
    // Assigning the field notifies nobody; raising the event makes the dropper replace the Meat
    // and Wood it read at its start.
    source->LootChanged.Raise();
    HitTo(0);
    EXPECT_EQ(TakeGains(), (Gains{{CurrencyType::Gem, 2}, {CurrencyType::Stone, 1}}));
}

TEST_F(LootDropperTest, ADestroyedSourceLeavesTheStepsItLastGave) {
    const Camp camp = MakeCamp(target);
    Tick();

    // Destroys the source component alone; the camp object, its target and its dropper remain, so
    // hits still reach the dropper.
    engine::Object::Destroy(camp.source);
    Tick();
    EXPECT_TRUE(camp.dropper->HasLoot(CurrencyType::Wood));
    HitTo(0);
    EXPECT_EQ(TakeGains(), (Gains{{CurrencyType::Meat, 1}, {CurrencyType::Wood, 1}}));
}

TEST_F(LootDropperTest, TheDominantTypeHasTheLargestSumAndTiesGoToTheFirstMet) {
    struct Case {
        const char* name;
        std::vector<LootDropStep> steps;
        CurrencyType dominant;
    };
    // Wood wins the summed case with 3 + 2 = 5 over Stone's 4, although Stone has the largest
    // single entry. In the tie at 2 Stone wins by coming first. With no steps at all the answer
    // falls back to Meat.
    const std::vector<Case> cases = {
        {"no loot", {}, CurrencyType::Meat},
        {"summed over steps",
         {{{Loot(CurrencyType::Wood, 3), Loot(CurrencyType::Stone, 4)}}, {{Loot(CurrencyType::Wood, 2)}}},
         CurrencyType::Wood},
        {"tie", {{{Loot(CurrencyType::Stone, 2)}}, {{Loot(CurrencyType::Wood, 2)}}}, CurrencyType::Stone},
        {"empty steps", {{}, {{Loot(CurrencyType::Gem, 1)}}}, CurrencyType::Gem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* container = engine::SceneObject::Create("Loot")->AddComponent<LootConfigContainer>();
        container->SetLootConfig(c.steps);
        EXPECT_EQ(container->GetDominantLootType(), c.dominant);
    }
}

TEST_F(LootDropperTest, TheStepsAndTheTotalLootKeepTheAuthoredOrderAndOneValuePerCurrency) {
    auto& container = *engine::SceneObject::Create("Loot")->AddComponent<LootConfigContainer>();
    container.SetLootConfig(
        {{{Loot(CurrencyType::Wood, 3), Loot(CurrencyType::Stone, 4)}}, {}, {{Loot(CurrencyType::Wood, 2)}}});
    const auto steps = container.GetLootConfig();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].size(), 2u);
    EXPECT_TRUE(steps[1].empty());
    EXPECT_EQ(steps[2][0].amount, 2);
    // The two Wood entries merge into one value, leaving Wood and Stone. The steps themselves stay
    // unmerged, with the empty one kept in its place.
    EXPECT_EQ(container.GetTotalLoot().size(), 2u);
    // The lookup goes by currency alone: an amount of 0 finds the Stone entry authored with 4.
    EXPECT_TRUE(container.GetTotalLoot().contains(Loot(CurrencyType::Stone, 0)));
}

}  // namespace
}  // namespace vexa::test
