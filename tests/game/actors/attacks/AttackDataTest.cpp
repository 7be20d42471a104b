/*
 * Checks how attack assets are read for the melee, ranged and spell kinds: the defaults of an
 * empty asset, the authored values, and a load that must fail. Each test writes JSON files and
 * loads them through the asset system, which creates the class named by "type". Fields of the
 * common base are checked on one kind and the kinds' own fields separately.
 */
#include "game/actors/attacks/AttackData.h"

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/attacks/MeleeAttackData.h"
#include "game/actors/attacks/RangedAttackData.h"
#include "game/actors/attacks/SpellAttackData.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

class AttackDataTest : public ContentFixture {
protected:
    // Writes the text to the path and loads it as T, which may be a base of the class named in the
    // text. A failed load is recorded and gives null, so the tests assert on the pointer before
    // they read from it.
    template <class T>
    T* LoadAsset(const std::string& path, const std::string& text) {
        Write(path, text);
        auto loaded = engine::Assets::Load<T>(path);
        EXPECT_TRUE(loaded) << loaded.error().message;
        return loaded ? *loaded : nullptr;
    }
};

TEST_F(AttackDataTest, UnauthoredFieldsKeepTheirDefaults) {
    // Loaded through the base class on purpose: the cast below shows that the object is still
    // created as the melee kind.
    auto* melee = LoadAsset<AttackData>("assets/attacks/bite.json", R"({"type": "MeleeAttackData"})");
    ASSERT_NE(melee, nullptr);
    EXPECT_NE(dynamic_cast<MeleeAttackData*>(melee), nullptr);
    EXPECT_EQ(melee->Animation(), nullptr);
    EXPECT_FLOAT_EQ(melee->DamageMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(melee->AttackRange(), 1.0f);
    EXPECT_EQ(melee->AttackLoops(), 1);
    EXPECT_FALSE(melee->CanBeCancelled());
    EXPECT_FALSE(melee->TurnWhileAttacking());
    EXPECT_FLOAT_EQ(melee->TurnSpeedWhileAttacking(), 3.0f);
    EXPECT_FLOAT_EQ(melee->AttackAngle(), 30.0f);
    EXPECT_FLOAT_EQ(melee->Delay(), 1.0f);
    EXPECT_FLOAT_EQ(melee->FinalizeAttackDelayNormalized(), 0.3f);
    EXPECT_EQ(melee->AttackIndicator(), nullptr);
    EXPECT_FALSE(melee->ImmuneDuringAttack());
    EXPECT_TRUE(melee->AttackDelaysNormalized().empty());

    // From here on the fields that the ranged and spell kinds add themselves are checked.
    auto* ranged = LoadAsset<RangedAttackData>("assets/attacks/arrow.json", R"({"type": "RangedAttackData"})");
    ASSERT_NE(ranged, nullptr);
    EXPECT_EQ(ranged->ProjectileType(), ProjectileType::Arrow);
    EXPECT_FALSE(ranged->ShowLandingVisual());
    EXPECT_FALSE(ranged->ShootBelowTarget());
    EXPECT_TRUE(ranged->AimAtTarget());

    auto* spell = LoadAsset<SpellAttackData>("assets/attacks/slam.json", R"({"type": "SpellAttackData"})");
    ASSERT_NE(spell, nullptr);
    EXPECT_EQ(spell->Position(), SpellAttackData::CastPosition::Caster);
    EXPECT_FALSE(spell->AttachToTarget());
}

TEST_F(AttackDataTest, AuthoredAttacksReadEveryFieldThroughTheirKind) {
    Write("assets/anim/shoot.json", R"({"type": "AnimationClip"})");
    Write("assets/anim/shoot_single.json",
          R"({"type": "SingleAnimation", "fields": {"_clip": {"Clip": {"asset": "assets/anim/shoot.json"}}}})");
    // The marker template carries an AttackIndicator component, while the charge template is a
    // bare object, which is enough for the behaviour reference. Both must exist before the attack
    // that names them is loaded.
    Write("templates/marker.json", R"({"objects": [{"id": 1, "name": "Marker",
          "components": [{"type": "AttackIndicator"}]}]})");
    Write("templates/charge.json", R"({"objects": [{"id": 1, "name": "Charge"}]})");
    // Numbers and flags are chosen to differ from the defaults in the test above, for instance 45
    // against 30 for the angle and false against true for aiming, so a field that was not read
    // shows up.
    auto* ranged = LoadAsset<RangedAttackData>("assets/attacks/molotov.json", R"({"type": "RangedAttackData",
        "fields": {"_animation": {"asset": "assets/anim/shoot_single.json"}, "_attackSfx": "Throw",
        "_damageMultiplier": 1.5, "_attackRange": 8, "_attackLoops": -1, "_canBeCancelled": true,
        "_turnWhileAttacking": true, "_turnSpeedWhileAttacking": 90, "_attackAngle": 45, "_delay": 2.5,
        "_finalizeAttackDelayNormalized": 0.8, "_animationStartSfx": "Windup",
        "_attackIndicator": {"template": "templates/marker.json"},
        "_preAttackBehavior": {"template": "templates/charge.json"}, "_immuneDuringAttack": true,
        "_attackDelaysNormalized": [0.25, 0.5], "_targetLayers": 640, "_projectileType": "Molotov",
        "_showLandingVisual": true, "_shootBelowTarget": true, "_aimAtTarget": false}})");
    ASSERT_NE(ranged, nullptr);
    ASSERT_NE(ranged->Animation(), nullptr);
    EXPECT_NE(ranged->Animation()->GetClip(), nullptr);
    EXPECT_EQ(ranged->AttackSfx(), "Throw");
    EXPECT_FLOAT_EQ(ranged->DamageMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(ranged->AttackRange(), 8.0f);
    // The negative count must survive the load, since an attack with -1 loops runs until something
    // ends it.
    EXPECT_EQ(ranged->AttackLoops(), -1);
    EXPECT_TRUE(ranged->CanBeCancelled());
    EXPECT_TRUE(ranged->TurnWhileAttacking());
    EXPECT_FLOAT_EQ(ranged->TurnSpeedWhileAttacking(), 90.0f);
    EXPECT_FLOAT_EQ(ranged->AttackAngle(), 45.0f);
    EXPECT_FLOAT_EQ(ranged->Delay(), 2.5f);
    EXPECT_FLOAT_EQ(ranged->FinalizeAttackDelayNormalized(), 0.8f);
    EXPECT_EQ(ranged->AnimationStartSfx(), "Windup");
    ASSERT_NE(ranged->AttackIndicator(), nullptr);
    EXPECT_EQ(ranged->AttackIndicator()->path(), "templates/marker.json");
    ASSERT_NE(ranged->PreAttackBehavior(), nullptr);
    // These two were not authored and stay null, which shows that the template given for the
    // behaviour before the attack did not land in a neighbouring field.
    EXPECT_EQ(ranged->PostAttackBehavior(), nullptr);
    EXPECT_EQ(ranged->AttackBehavior(), nullptr);
    EXPECT_TRUE(ranged->ImmuneDuringAttack());
    // Exact comparison works here because 0.25 and 0.5 have exact binary values.
    EXPECT_EQ(ranged->AttackDelaysNormalized(), (std::vector<float>{0.25f, 0.5f}));
    // The value has two bits set, 512 + 128, so the mask has to be read whole.
    EXPECT_EQ(ranged->TargetLayers().value, 640);
    EXPECT_EQ(ranged->ProjectileType(), ProjectileType::Molotov);
    EXPECT_TRUE(ranged->ShowLandingVisual());
    EXPECT_TRUE(ranged->ShootBelowTarget());
    EXPECT_FALSE(ranged->AimAtTarget());

    // Both enums are authored by the names of their values. The cast position is Target because
    // Caster is the default and would prove nothing.
    auto* spell = LoadAsset<SpellAttackData>("assets/attacks/sweep.json", R"({"type": "SpellAttackData",
        "fields": {"_spellType": "PoisonStaffSweep", "_castPosition": "Target", "_layersToTarget": 8,
        "_attachToTarget": true}})");
    ASSERT_NE(spell, nullptr);
    EXPECT_EQ(spell->SpellType(), SpellType::PoisonStaffSweep);
    EXPECT_EQ(spell->Position(), SpellAttackData::CastPosition::Target);
    EXPECT_EQ(spell->LayersToTarget().value, 8);
    EXPECT_TRUE(spell->AttachToTarget());
}

TEST_F(AttackDataTest, AnUnknownProjectileKindFailsTheLoad) {
    Write("assets/attacks/bad.json", R"({"type": "RangedAttackData", "fields": {"_projectileType": "Boomerang"}})");
    // A wrong name must fail the whole load instead of falling back to the default Arrow. Load is
    // called directly because LoadAsset would record the expected error as a test failure.
    EXPECT_FALSE(engine::Assets::Load<RangedAttackData>("assets/attacks/bad.json"));
}

}  // namespace
}  // namespace vexa::test
