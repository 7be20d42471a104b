// What reacts to a breakable's hits and break: the hit effect chosen by its loot, and the authored break events.
#include <gtest/gtest.h>

#include <string>

#include "game/actors/breakables/BreakableDestroyEvent.h"
#include "game/actors/breakables/HitEffectByLoot.h"
#include "game/actors/targets/AttackInfo.h"
#include "tests/game/progression/breakables/BreakableFixture.h"

namespace vexa::test {
namespace {

using BreakableCompanionsTest = BreakableFixture;

// Amounts are added up per currency over all the entries before they are compared. In the first
// case Wood has 5 + 5 = 10 against 8 for Stone, so Wood wins although the largest single amount is
// Stone. In the Meat case 9 beats 1, and the component ends up switched off even though Stone is
// in the loot.
TEST_F(BreakableCompanionsTest, TheHitEffectFollowsTheCurrencyMostOfTheLootIsMadeOf) {
    struct Case {
        const char* loot;
        bool on;
        VFX effect;
    } cases[] = {
        {R"([{"loot": [{"type": "Wood", "amount": 5}]}, {"loot": [{"type": "Wood", "amount": 5}, {"type": "Stone", "amount": 8}]}])",
         true, VFX::HitWood},
        {R"([{"loot": [{"type": "Metal", "amount": 1}, {"type": "Glass", "amount": 2}]}])", true, VFX::HitGlass},
        {R"([{"loot": [{"type": "Plastic", "amount": 3}]}])", true, VFX::HitPlastic},
        {R"([{"loot": [{"type": "Meat", "amount": 9}, {"type": "Stone", "amount": 1}]}])", false, VFX{}},
        {"[]", false, VFX{}},  // no loot: Meat, which has no effect
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loot);
        // The effect finds its loot through a reference by object id and component name, so the id
        // in the reference must match the id of the crate itself.
        const std::string crate = R"({"id": 1, "name": "Crate", "components": [
            {"type": "BreakableObject"}, {"type": "LootConfigContainer", "fields": {"_lootConfig": )" +
                                  std::string(c.loot) + R"(}},
            {"type": "HitEffectByLoot", "fields": {"_lootConfig": {"object": 1, "component": "LootConfigContainer"}}}]})";
        // Each pass loads a scene of its own, and StartRun unloads the one from the pass before,
        // so the cases do not see each other's crates.
        BreakableObject* breakable = StartRun(Scene({crate}))[0];
        auto* effect = breakable->GetComponent<HitEffectByLoot>();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->enabled(), c.on);
        // The effect is compared only for a component that is on; the VFX{} in the other rows
        // merely fills the column.
        if (c.on) EXPECT_EQ(effect->VfxType(), c.effect);
    }
}

TEST_F(BreakableCompanionsTest, TheBreakEventsRunOnceOnTheBreakAndNotWhileSwitchedOff) {
    // Breaking the crate makes the witness invincible; a second event component, switched off, would unlock it.
    const std::string scene = Scene({Crate(1, "crate"), R"({"id": 2, "name": "Witness", "components": [
        {"type": "BreakableObject"},
        {"type": "BreakableDestroyEvent", "fields": {"_breakableObject": {"object": 1, "component": "BreakableObject"},
            "_onDestroyEvent": [{"object": 2, "component": "BreakableObject", "method": "ToggleInvincible", "arg": true}]}},
        {"type": "BreakableDestroyEvent", "enabled": false, "fields": {"_breakableObject": {"object": 1, "component": "BreakableObject"},
            "_onDestroyEvent": [{"object": 2, "component": "BreakableObject", "method": "ToggleActive", "arg": false}]}}]})"});
    // The vector follows the order of the objects in the scene text, so run[0] is the crate and
    // run[1] the witness.
    std::vector<BreakableObject*> run = StartRun(scene);
    BreakableObject& witness = *run[1];
    witness.TakeDamage(AttackInfo(10, attacker));
    ASSERT_EQ(witness.CurrentHealth(), 85);
    // Two hits of 50 are needed to break the crate. The witness is struck after each of them: the
    // first time it still loses 10, from 85 to 75, which shows that a mere hit does not fire the
    // event.
    run[0]->TakeDamage(AttackInfo(50, attacker));
    witness.TakeDamage(AttackInfo(10, attacker));
    EXPECT_EQ(witness.CurrentHealth(), 75);  // not broken yet
    run[0]->TakeDamage(AttackInfo(50, attacker));
    witness.TakeDamage(AttackInfo(10, attacker));
    // The same hit of 10 now takes nothing, so ToggleInvincible was called by the break.
    EXPECT_EQ(witness.CurrentHealth(), 75);
    // The switched-off component would have called ToggleActive with false; a witness that is
    // still active shows that it stayed silent.
    EXPECT_TRUE(witness.IsActive());
}

}  // namespace
}  // namespace vexa::test
