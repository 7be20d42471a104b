// Choosing attacks: in turn by index, or from health sets (the first usable from the top, once-only sets played
// through once), and the attack part that writes the tree's engagement values and names the agent that has no
// attack to give.
#include "game/actors/attacks/HealthAttackGetter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/bt/BehaviorTree.h"
#include "game/actors/attacks/AttackBehaviorComponent.h"
#include "game/actors/attacks/IndexAttackGetter.h"
#include "game/actors/targets/AttackInfo.h"
#include "tests/game/actors/attacks/AttackFixture.h"

namespace vexa::test {
namespace {

// Gives the tests four attacks named a to d, so that an expected order can be written as letters.
class AttackGetterTest : public AttackFixture {
protected:
    void SetUp() override {
        AttackFixture::SetUp();
        for (const char* name : {"a", "b", "c", "d"})
            attacks.emplace_back(Attack(name, "MeleeAttackData", R"("_attackRange": 2)"));
    }
    // Turns a chosen attack back into its letter by comparing pointers: index 2 gives "c". Null
    // reads "none" and an attack outside the list reads "?".
    std::string NameOf(const AttackData* attack) const {
        for (std::size_t i = 0; i < attacks.size(); ++i) {
            if (attacks[i].Get() == attack) return std::string(1, static_cast<char>('a' + i));
        }
        return attack == nullptr ? "none" : "?";
    }

    std::vector<engine::Ref<AttackData>> attacks;
};

TEST_F(AttackGetterTest, AnIndexGetterPlaysItsAttacksInTurn) {
    IndexAttackGetter getter({attacks[0], attacks[1], attacks[2]});
    // The index wraps at the number of attacks: with three of them, 3 gives 0 and 7 gives 1.
    const std::pair<int, const char*> cases[] = {{0, "a"}, {1, "b"}, {2, "c"}, {3, "a"}, {7, "b"}};
    for (auto [index, name] : cases)
        EXPECT_EQ(NameOf(getter.GetAttack(index)), name) << index;
    // With no attacks there is nothing to wrap around, and the answer is null.
    EXPECT_EQ(IndexAttackGetter().GetAttack(0), nullptr);
}

TEST_F(AttackGetterTest, HealthSetsAreChosenFromTheTopAndAOnceOnlySetIsPlayedThroughOnce) {
    AIAgent* boss = MakeGrunt();  // 40 health
    ASSERT_NE(boss, nullptr);
    std::vector<HealthAttackSet> sets(3);
    // Each set holds the lowest health percentage at which it may be used, whether it is played
    // just once, and its attacks.
    sets[0] = {75, true, {attacks[0], attacks[1]}};
    sets[1] = {50, false, {attacks[2]}};
    sets[2] = {0, false, {attacks[3]}};
    HealthAttackGetter getter(boss, sets);
    struct Step {
        int damage;  // taken before the request
        int index;
        const char* attack;
    };
    // The index keeps rising across the sets, while each newly chosen set begins at its first
    // attack. The damage adds up: 8 of 40 leaves 80 %, and 16 more leaves 40 %.
    const Step steps[] = {
        {8, 0, "a"},                // 80 %: the 75 set
        {0, 1, "b"},                // its last attack uses it up
        {0, 2, "c"},                // the next usable set, from its start
        {0, 3, "c"}, {16, 4, "d"},  // 40 %: below 50, the 0 set
        {0, 5, "d"},
    };
    for (const Step& s : steps) {
        if (s.damage > 0) boss->TakeDamage(AttackInfo(s.damage, nullptr));
        EXPECT_EQ(NameOf(getter.GetAttack(s.index)), s.attack) << "index " << s.index;
    }
}

TEST_F(AttackGetterTest, HealthIsRoundedHalfToEvenAndNoUsableSetGivesNone) {
    AIAgent* boss = MakeGrunt();
    ASSERT_NE(boss, nullptr);
    std::vector<HealthAttackSet> sets(1);
    sets[0] = {50, false, {attacks[0]}};
    HealthAttackGetter getter(boss, sets);
    // This is the case that tells the rounding apart, as rounding half up would give 53.
    boss->TakeDamage(AttackInfo(19, nullptr));  // 21 of 40: 52.5 % rounds to 52
    EXPECT_EQ(getter.HealthPercent(), 52);
    EXPECT_EQ(NameOf(getter.GetAttack(0)), "a");
    // The limit itself still counts: at exactly 50 the set with 50 is usable.
    boss->TakeDamage(AttackInfo(1, nullptr));  // 50 %
    EXPECT_EQ(NameOf(getter.GetAttack(1)), "a");
    // 19 of 40 is left. Even rounded up to 48 it is below 50, and with no other set the getter
    // returns null.
    boss->TakeDamage(AttackInfo(1, nullptr));  // 47.5 % rounds to 48
    EXPECT_EQ(getter.GetAttack(2), nullptr);
}

// The getter has no attack list, which the last test relies on. The key is spelled _deaggroRange
// here, unlike _deAggroRange in AttackBehaviorComponentData.
constexpr const char* kBehaviour = R"({"type": "AttackBehaviorComponent", "fields": {
    "_aggroRange": 6, "_deaggroRange": 9, "_turnSpeed": 4,
    "_detectEnemyAnimation": {"asset": "anim/loop.json"}, "_attackGetter": {"$type": "IndexAttackGetter"}}})";

TEST_F(AttackGetterTest, TheAttackPartWritesTheTreesEngagementValuesAndRewritesTheDamageOnUpdate) {
    AIAgent* brute = MakeAttacker("Brute", R"({"$type": "MeleeAttackHandler"})", kBehaviour);
    ASSERT_NE(brute, nullptr);
    auto* part = brute->GetComponent<AttackBehaviorComponent>();
    ASSERT_NE(part, nullptr);
    engine::bt::BehaviorTree* tree = brute->BehaviorTree();
    ASSERT_NE(tree, nullptr);
    // std::get throws if the variable holds another type, so this also checks that the value was
    // written as a float.
    auto number = [&](const char* name) { return std::get<float>(tree->GetVariable(name)->value()); };
    EXPECT_EQ(TreeObject(*brute, "c_AttackBehaviorComponent"), part);
    EXPECT_EQ(TreeObject(*brute, "c_AttackModule"), ModuleOf(*brute));
    EXPECT_NE(TreeObject(*brute, "c_TargetDetectedAnimation"), nullptr);
    EXPECT_EQ(number("c_AggroRange"), 6.0f);
    EXPECT_EQ(number("c_DeAggroRange"), 9.0f);
    EXPECT_EQ(number("c_TurnSpeed"), 4.0f);
    EXPECT_EQ(TreeInt(*brute, "c_Damage"), 5);
    // The damage is overwritten with 0 first, so the 5 read afterwards can come only from the
    // update and not from the initial write.
    brute->SetVariable("c_Damage", engine::bt::VariableValue(0));
    brute->UpdateComponents();
    EXPECT_EQ(TreeInt(*brute, "c_Damage"), 5);
}

TEST_F(AttackGetterTest, AnAgentWithAnEmptyAttackListIsNamedInAClearErrorAndGetsNoAttack) {
    AIAgent* brute = MakeAttacker("Brute", R"({"$type": "MeleeAttackHandler"})", kBehaviour);
    ASSERT_NE(brute, nullptr);
    auto* part = brute->GetComponent<AttackBehaviorComponent>();
    EXPECT_EQ(part->GetAttack(0), nullptr);
    const auto errors = Errors();
    // Exactly one error also means that building the agent with an empty list reported nothing;
    // the message comes with the request for an attack.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Brute"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("empty attack list"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace vexa::test
