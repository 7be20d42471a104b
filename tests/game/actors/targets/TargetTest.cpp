/*
 * Pins down how a target takes damage, heals, dies, measures distance and suffers poison. A direct
 * hit goes through TakeDamage, which turns damage and multiplier into a whole number, changes
 * health, raises its events in a fixed order and shows a number, while ModifyHealth changes health
 * without a hit or a death. TakeDamageOverTime repeats hits until its time, its threshold, a
 * death, hiding or an explicit stop ends it. Tests build their targets through the fixture and
 * move time on with Frames or Tick, since pooled numbers, destruction and later poison hits depend
 * on frames passing.
 */
#include "game/actors/targets/Target.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/actors/bars/Healthbar.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/actors/targets/DummyTarget.h"
#include "game/core/utils/Colors.h"
#include "tests/game/actors/targets/TargetFixture.h"

namespace vexa::test {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

using TargetTest = TargetFixture;

// One row of the damage table. The health is clamped to 0..100, but the reported change is not:
// 150 damage on 100 health leaves 0 and reports -150.
struct Hit {
    const char* name;
    int damage;
    float multiplier;
    int healthAfter;                    // of 100
    std::optional<int> healthChanged;   // the argument raised, none when not raised
    std::optional<std::string> number;  // the damage number shown, none when none is shown
    bool special;                       // shown in the special-attack colour, 1.2 times as large
    bool dies;
};

TEST_F(TargetTest, EachHitTakesDamageTimesMultiplierRoundedHalfToEvenAndSaturated) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Two rows look alike and differ: damage 0 raises no health change and shows no number, while
    // 1 times 0.4 rounds to 0 yet reports a change of 0 and shows "0". In the int min row the heal
    // is int max, because the negated int min does not fit an int, though the number still shows
    // int min.
    const std::vector<Hit> hits = {
        {"plain", 30, 1.0f, 70, -30, "30", false, false},
        {"2.5 rounds down to even", 5, 0.5f, 98, -2, "2", false, false},
        {"3.5 rounds up to even", 7, 0.5f, 96, -4, "4", false, false},
        {"0.4 rounds to a hit of nothing", 1, 0.4f, 100, 0, "0", false, false},
        {"a special 2.5 rounds to even too", 1, 2.5f, 98, -2, "2", true, false},
        {"a special 7.5 rounds up", 3, 2.5f, 92, -8, "8", true, false},
        {"-2.5 heals 2, clamped at full", -5, 0.5f, 100, 2, "-2", false, false},
        {"damage 0 is a hit without health change or number", 0, 5.0f, 100, std::nullopt, std::nullopt, true, false},
        {"more than is left clamps at 0 and kills", 150, 1.0f, 0, -150, "150", false, true},
        {"exactly what is left kills", 100, 1.0f, 0, -100, "100", false, true},
        {"destroy on load: int max stays int max", kIntMax, 1.0f, 0, -kIntMax, "2147483647", false, true},
        {"int max doubled saturates", kIntMax, 2.0f, 0, -kIntMax, "2147483647", true, true},
        {"int min heals by int max", kIntMin, 1.0f, 100, kIntMax, "-2147483648", false, false},
        {"a multiplier that is not a number does nothing", 10, nan, 100, 0, "0", false, false},
    };
    for (const Hit& hit : hits) {
        SCOPED_TRACE(hit.name);
        // A new target for each row, so every hit starts from 100 health and the counts of deaths
        // and hits start from zero.
        TestTarget* target = MakeTarget(100);
        // Stays empty unless the event is raised, which tells "not raised" from "raised with 0".
        std::optional<int> changed;
        target->HealthChanged.Add(this, [&changed](int delta) { changed = delta; });
        int received = 0;
        target->DamageReceived.Add(this, [&received](const IAttackInfoProvider&) { ++received; });
        const size_t numbersBefore = Numbers().size();

        target->TakeDamage(AttackInfo(hit.damage, nullptr, hit.multiplier));

        EXPECT_EQ(target->CurrentHealth(), hit.healthAfter);
        EXPECT_EQ(changed, hit.healthChanged);
        // The hit is reported once in each row, even where it changes no health.
        EXPECT_EQ(received, 1);
        EXPECT_EQ(target->deaths, hit.dies ? 1 : 0);
        EXPECT_EQ(target->IsAlive(), !hit.dies);
        ASSERT_NE(target->GetLastAttacker(), nullptr);
        // The stored attack keeps the damage as it was given, before multiplier and rounding: 5 at
        // 0.5 is remembered as 5, not 2.
        EXPECT_EQ(target->GetLastAttacker()->Damage(), hit.damage);
        const std::vector<engine::WorldText*> numbers = Numbers();
        if (!hit.number) {
            EXPECT_EQ(numbers.size(), numbersBefore);
            continue;
        }
        ASSERT_EQ(numbers.size(), numbersBefore + 1);
        engine::WorldText* shown = nullptr;
        // Looked up by its text, so the test doesn't depend on where the new number stands in the
        // list.
        for (engine::WorldText* n : numbers)
            if (n->text() == *hit.number) shown = n;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->color(), hit.special ? Colors::specialAttackDamageColor : Colors::defaultDamageColor);
        EXPECT_EQ(shown->transform().localScale(), engine::Vector3(hit.special ? 1.2f : 1.0f));
        // Without the wait, this row's number would still be on show when the next row counts and
        // searches. Rows that show no number skip it.
        Frames(130);  // the numbers go back to their pool
    }
}

TEST_F(TargetTest, AKillingHitReportsHealthThenTheHitThenDeathThenCallsOnDeath) {
    TestTarget* target = MakeTarget(100);
    Record(*target);
    // 100 goes to 60, which is a hit without death. The second hit is larger than the 60 left and
    // must still be reported in full as -150.
    target->TakeDamage(AttackInfo(40, nullptr));
    target->TakeDamage(AttackInfo(150, nullptr));
    EXPECT_EQ(log, (std::vector<std::string>{"HealthChanged -40", "DamageReceived 40", "HealthChanged -150",
                                             "DamageReceived 150", "Died", "OnDeath 150"}));
}

TEST_F(TargetTest, HitsOnDeadInactiveOrInvincibleTargetsAreDroppedWithoutTrace) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table can't capture anything and work on
        // the target passed to them.
        void (*prepare)(TestTarget&);
    };
    const Case cases[] = {
        {"dead", [](TestTarget& t) { t.TakeDamage(AttackInfo(100, nullptr)); }},
        {"drained without a hit", [](TestTarget& t) { t.ModifyHealth(-100); }},
        {"inactive", [](TestTarget& t) { t.ToggleActive(false); }},
        {"invincible", [](TestTarget& t) { t.ToggleInvincible(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTarget* target = MakeTarget(100);
        // Preparation comes before Record, so the log holds just what the dropped hit would cause
        // and not the events of getting into the state.
        c.prepare(*target);
        const int health = target->CurrentHealth();
        const int deaths = target->deaths;
        const IAttackInfoProvider* lastBefore = target->GetLastAttacker();
        // -1 stands for no last attacker, so the same comparison also shows that a dropped hit
        // doesn't become the last one.
        const int lastDamage = lastBefore != nullptr ? lastBefore->Damage() : -1;
        log.clear();
        Record(*target);
        const size_t numbers = Numbers().size();

        target->TakeDamage(AttackInfo(30, nullptr));

        EXPECT_TRUE(log.empty());
        EXPECT_EQ(target->CurrentHealth(), health);
        EXPECT_EQ(target->deaths, deaths);
        EXPECT_EQ(Numbers().size(), numbers);
        const IAttackInfoProvider* last = target->GetLastAttacker();
        EXPECT_EQ(last != nullptr ? last->Damage() : -1, lastDamage);
    }
}

TEST_F(TargetTest, HealingNeverRaisesDeathAndStaysWithinZeroAndTheMaximum) {
    TestTarget* target = MakeTarget(100);
    Record(*target);
    // ModifyHealth reports the amount asked for, not the amount applied: -250 from 100 stops at 0
    // and int max from 0 stops at 100. Reaching 0 this way makes the target not alive but counts
    // no death.
    target->ModifyHealth(-250);
    EXPECT_EQ(target->CurrentHealth(), 0);
    EXPECT_FALSE(target->IsAlive());
    target->ModifyHealth(kIntMax);
    EXPECT_EQ(target->CurrentHealth(), 100);
    EXPECT_EQ(log, (std::vector<std::string>{"HealthChanged -250", "HealthChanged 2147483647"}));
    EXPECT_EQ(target->deaths, 0);
}

TEST_F(TargetTest, TheLastAttackerIsKeptAfterTheAttackerIsGone) {
    TestTarget* target = MakeTarget(100);
    engine::SceneObject* trap = engine::SceneObject::Create("Trap");
    target->TakeDamage(AttackInfo(12, &trap->transform(), 1.5f));
    engine::Object::Destroy(trap);
    Tick();
    const IAttackInfoProvider* last = target->GetLastAttacker();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Damage(), 12);
    EXPECT_EQ(last->DamageMultiplier(), 1.5f);
    // The stored attack outlives its attacker: damage and multiplier remain readable, and the
    // transform reads as null instead of pointing at the destroyed trap.
    EXPECT_EQ(last->Transform(), nullptr);
}

TEST_F(TargetTest, TheNumberStandsOverTheColliderInTheTargetsOwnColour) {
    TestTarget* target = MakeTarget(100, engine::Vector3(10.0f, 2.0f, -3.0f));
    target->sceneObject().AddComponent<engine::SphereCollider>()->SetRadius(2.0f);
    // The collider was added after the target was made, so the target has to collect its
    // components again before it can place numbers by it.
    target->CollectComponents();
    // Many hits, since the sideways shift may differ from number to number and one sample would
    // say little about its range.
    for (int i = 0; i < 20; ++i)
        target->TakeDamage(AttackInfo(1, nullptr));
    for (engine::WorldText* number : Numbers()) {
        const engine::Vector3 p = number->transform().position();
        // Target height 2, plus the radius 2, plus a gap of 0.5, gives 4.5.
        EXPECT_FLOAT_EQ(p.y, 2.0f + 2.0f + 0.5f);
        EXPECT_FLOAT_EQ(p.z, -3.0f);
        EXPECT_GE(p.x, 10.0f);
        EXPECT_LE(p.x, 11.0f);  // up to half the radius to the side
    }
}

TEST_F(TargetTest, RangesAreMeasuredToTheColliderSurface) {
    TestTarget* target = MakeTarget(100, engine::Vector3(0.0f));
    target->sceneObject().AddComponent<engine::SphereCollider>()->SetRadius(1.0f);
    target->CollectComponents();
    EXPECT_EQ(target->Collider(), target->sceneObject().GetComponent<engine::Collider>());
    EXPECT_FLOAT_EQ(target->Radius(), 1.0f);
    const engine::Vector3 closest = target->ClosestPoint(engine::Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_NEAR(closest.x, 1.0f, 1e-4f);
    // From x = 5 to the surface at x = 1 is 4, squared 16; measured to the centre it would be 25.
    EXPECT_NEAR(target->GetSqrDistance(engine::Vector3(5.0f, 0.0f, 0.0f)), 16.0f, 1e-3f);
    EXPECT_FLOAT_EQ(target->GetSqrDistance(engine::Vector3(0.5f, 0.0f, 0.0f)), 0.0f);  // inside

    TestTarget* crate = MakeTarget(100);
    crate->sceneObject().AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(2.0f, 2.0f, 1.0f));
    crate->CollectComponents();
    // The diagonal of 2 by 2 by 1 is the square root of 4 + 4 + 1, which is 3.
    EXPECT_FLOAT_EQ(crate->Radius(), 1.5f);  // half the diagonal

    TestTarget* bare = MakeTarget(100);
    // Emptied so that the one message expected below can come from nothing but the Radius call.
    // Without a collider the radius is -1, which callers must not take for a length.
    ClearLog();
    EXPECT_EQ(bare->Radius(), -1.0f);
    EXPECT_EQ(Logged(), std::vector<std::string>{"Unsupported collider type."});
}

TEST_F(TargetTest, CollectComponentsFindsTheHealthBarEvenWhenItIsHidden) {
    TestTarget* target = MakeTarget(100);
    engine::SceneObject* bar = engine::SceneObject::Create("Bar");
    bar->transform().SetParent(&target->transform());
    auto* healthbar = bar->AddComponent<Healthbar>();
    // Hidden before the components are collected, so the search has to include inactive children.
    // If it missed the bar, InitHealth would have nothing to show and the bar would stay hidden.
    bar->SetActive(false);
    target->CollectComponents();
    target->InitHealth();  // binds and shows it
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_NE(healthbar, nullptr);
}

TEST_F(TargetTest, ADummyShowsEveryHitAndNeverDies) {
    auto* dummy = engine::SceneObject::Create("Dummy")->AddComponent<DummyTarget>();
    Record(*dummy);
    EXPECT_TRUE(dummy->IsViableTarget());
    // This hit equals the dummy's whole maximum and would empty an ordinary target. The 7 after it
    // must still be taken and reported, so the dummy can't be left dead or drained.
    dummy->TakeDamage(AttackInfo(kIntMax, nullptr));
    dummy->TakeDamage(AttackInfo(7, nullptr));
    EXPECT_TRUE(dummy->IsAlive());
    EXPECT_EQ(dummy->MaxHealth(), kIntMax);
    EXPECT_EQ(log, (std::vector<std::string>{"HealthChanged -2147483647", "DamageReceived 2147483647",
                                             "HealthChanged -7", "DamageReceived 7"}));
    std::vector<std::string> texts;
    for (engine::WorldText* number : Numbers()) {
        texts.push_back(number->text());
        EXPECT_EQ(number->color(), Colors::defaultDamageColor);
    }
    EXPECT_EQ(texts.size(), 2u);
}

// ---- Damage over time ----

TEST_F(TargetTest, PoisonHitsAtOnceThenEveryIntervalUntilItsDurationIsUsedUp) {
    TestTarget* target = MakeTarget(1000);
    std::vector<double> hitTimes;
    target->DamageReceived.Add(this, [&hitTimes](const IAttackInfoProvider& hit) {
        EXPECT_EQ(hit.Damage(), 10);
        EXPECT_EQ(hit.DamageMultiplier(), 0.5f);  // the poison's modifier, not the attack's multiplier
        hitTimes.push_back(engine::Time::time());
    });
    const double start = engine::Time::time();
    // Three seconds at half-second steps make six hits, the first at once and none at 3.0 s. Each
    // is 10 times the modifier 0.5, so 5; the attack's own multiplier of 4 plays no part.
    target->TakeDamageOverTime(3.0f, 0.5f, AttackInfo(10, nullptr, 4.0f), 0, 0.5f);
    EXPECT_TRUE(target->IsPoisoned());
    EXPECT_EQ(hitTimes.size(), 1u);  // the first tick comes in the same frame
    Frames(300, 0.05);
    ASSERT_EQ(hitTimes.size(), 6u);  // 0, 0.5, ..., 2.5 s
    EXPECT_DOUBLE_EQ(hitTimes[0], start);
    // With frames of 0.05 s a hit can come up to about one frame late, hence the tolerance of
    // 0.06. Measuring from the start also shows that the delays don't add up.
    for (size_t i = 1; i < hitTimes.size(); ++i)
        EXPECT_NEAR(hitTimes[i] - start, 0.5 * static_cast<double>(i), 0.06);
    EXPECT_FALSE(target->IsPoisoned());
    EXPECT_EQ(target->CurrentHealth(), 1000 - 6 * 5);
}

TEST_F(TargetTest, OnlyOnePoisonRunsAndASecondIsIgnoredEvenWhenStronger) {
    TestTarget* target = MakeTarget(1000);
    target->TakeDamageOverTime(1.0f, 0.5f, AttackInfo(10, nullptr), 0, 1.0f);
    target->TakeDamageOverTime(10.0f, 0.1f, AttackInfo(100, nullptr), 0, 1.0f);
    // Six seconds, well past the first poison's one second. Had the second been queued or swapped
    // in, its hits of 100 would show in the health; just the two hits of 10 may.
    Frames(120, 0.05);
    EXPECT_EQ(target->CurrentHealth(), 1000 - 2 * 10);
    // Once over, a new one takes.
    target->TakeDamageOverTime(1.0f, 0.5f, AttackInfo(100, nullptr), 0, 1.0f);
    EXPECT_EQ(target->CurrentHealth(), 1000 - 2 * 10 - 100);
}

TEST_F(TargetTest, PoisonStopsAtItsThreshold) {
    struct Case {
        const char* name;
        int health;
        int threshold;
        int hits;
        bool starts;
    };
    const Case cases[] = {
        {"down to the threshold", 10, 4, 2, true},  // 10 -> 7 -> 4
        {"at the threshold ends at once", 7, 7, 0, true},
        {"below the threshold never starts", 6, 7, 0, false},
        {"past a threshold of 0 kills", 5, 0, 2, true},  // 5 -> 2 -> dead
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTarget* target = MakeTarget(100);
        // Sets the starting health without a hit, so the hit counter and the last attacker aren't
        // touched by the preparation.
        target->ModifyHealth(c.health - 100);
        int hits = 0;
        bool poisonedAtStart = false;
        // Reads the state from inside the first hit, which comes during the TakeDamageOverTime
        // call, so the target must count as poisoned before that hit is dealt.
        target->DamageReceived.Add(this, [&](const IAttackInfoProvider&) {
            if (hits++ == 0) poisonedAtStart = target->IsPoisoned();
        });
        // The duration of 100 s is far longer than the 5 s played below, so the threshold or death
        // has to be what ends the poison.
        target->TakeDamageOverTime(100.0f, 0.5f, AttackInfo(3, nullptr), c.threshold, 1.0f);
        Frames(100, 0.05);
        EXPECT_EQ(hits, c.hits);
        EXPECT_FALSE(target->IsPoisoned());
        if (c.hits > 0) EXPECT_TRUE(poisonedAtStart);
        // Death is expected where the hits use up the health: 5 - 3 * 2 is -1, so one death, while
        // 10 - 3 * 2 leaves 4 and none.
        EXPECT_EQ(target->deaths, c.health - 3 * c.hits <= 0 ? 1 : 0);
    }
}

TEST_F(TargetTest, NoPoisonStartsOnDeadInactiveTargetsOrFromHarmlessAttacks) {
    TestTarget* dead = MakeTarget(100);
    dead->ModifyHealth(-100);
    TestTarget* inactive = MakeTarget(100);
    inactive->ToggleActive(false);
    TestTarget* healthy = MakeTarget(100);
    dead->TakeDamageOverTime(2.0f, 0.5f, AttackInfo(5, nullptr), 0, 1.0f);
    inactive->TakeDamageOverTime(2.0f, 0.5f, AttackInfo(5, nullptr), 0, 1.0f);
    // The third case is alive and active, but its attack does 0 damage, which is enough to keep
    // the poison from starting.
    healthy->TakeDamageOverTime(2.0f, 0.5f, AttackInfo(0, nullptr), 0, 1.0f);
    for (TestTarget* t : {dead, inactive, healthy})
        EXPECT_FALSE(t->IsPoisoned());
    EXPECT_EQ(healthy->CurrentHealth(), 100);
}

TEST_F(TargetTest, DeathFromAnotherSourceOrTheOwnerStopsThePoison) {
    TestTarget* target = MakeTarget(100);
    target->TakeDamageOverTime(10.0f, 0.5f, AttackInfo(1, nullptr), 0, 1.0f);
    target->TakeDamage(AttackInfo(500, nullptr));
    // Checked with no frame in between: the poison ends within the killing hit. The frames after
    // it show that no later tick brings a second death.
    EXPECT_FALSE(target->IsPoisoned());
    Frames(60);
    EXPECT_EQ(target->deaths, 1);

    TestTarget* other = MakeTarget(100);
    other->TakeDamageOverTime(10.0f, 0.5f, AttackInfo(1, nullptr), 0, 1.0f);
    other->StopDamageOverTime();
    EXPECT_FALSE(other->IsPoisoned());
    Frames(60);
    // 99 is the poison's immediate first hit. A second of frames would hold further hits if the
    // stop had come too late.
    EXPECT_EQ(other->CurrentHealth(), 99);
}

TEST_F(TargetTest, AHiddenTargetIsNoLongerPoisonedAndCanBePoisonedAgainWhenShown) {
    TestTarget* target = MakeTarget(100);
    target->TakeDamageOverTime(10.0f, 0.5f, AttackInfo(1, nullptr), 0, 1.0f);
    target->sceneObject().SetActive(false);
    EXPECT_FALSE(target->IsPoisoned());
    target->sceneObject().SetActive(true);
    // If the first poison still counted as running, this one would be ignored as a second. Instead
    // it deals its immediate hit, so two poisons with one hit each leave 98.
    target->TakeDamageOverTime(10.0f, 0.5f, AttackInfo(1, nullptr), 0, 1.0f);
    EXPECT_TRUE(target->IsPoisoned());
    EXPECT_EQ(target->CurrentHealth(), 98);
}

}  // namespace
}  // namespace vexa::test
