// The effect a breakable leaves where it stood: a pooled copy per break, placed as the effect's own object stands,
// left under that object only when asked, and nothing for an effect that is gone or has no original.
#include "game/actors/breakables/BreakableDestroyEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/actors/breakables/BreakableObject.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/vfx/PoolableVFX.h"
#include "tests/game/progression/breakables/BreakableFixture.h"

namespace vexa::test {
namespace {

// A crate (1), the effects' original (2, inactive), an effect left under its object (3: turned and scaled), one put
// in the world (4) and one without an original (5).
constexpr const char* kEffects = R"(,
    {"id": 2, "name": "Dust", "active": false, "components": [{"type": "ParticleSystem"}, {"type": "PoolableVFX"}]},
    {"id": 3, "name": "Kept", "transform": {"position": [2, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
     "components": [{"type": "BreakableDestroyEffect", "fields": {"_breakableObject": {"object": 1, "component":
     "BreakableObject"}, "_poolableVfxTemplate": {"object": 2, "component": "PoolableVFX"}, "_setThisAsParent": true}}]},
    {"id": 4, "name": "Loose", "transform": {"position": [5, 0, 1]}, "components": [{"type": "BreakableDestroyEffect",
     "fields": {"_breakableObject": {"object": 1, "component": "BreakableObject"},
     "_poolableVfxTemplate": {"object": 2, "component": "PoolableVFX"}}}]},
    {"id": 5, "name": "Bare", "components": [{"type": "BreakableDestroyEffect", "fields": {"_breakableObject":
     {"object": 1, "component": "BreakableObject"}}}]}
)";

// Loads one crate together with the three effects that listen to it, and finds the resulting
// copies by looking through the loaded objects, since the effects hand out no pointer to what they
// spawn.
class BreakableDestroyEffectTest : public BreakableFixture {
protected:
    BreakableObject* Load() {
        std::string scene = Scene({Crate(1, "")});
        // The scene text ends in "]}", so two characters from the end is just before the closing
        // bracket. The inserted text begins with a comma and therefore continues the object array
        // after the crate.
        scene.insert(scene.size() - 2, kEffects);
        return StartRun(scene)[0];
    }
    static std::vector<PoolableVFX*> Playing() {
        std::vector<PoolableVFX*> out;
        // The original in the scene has a PoolableVFX too, but it is inactive and is filtered out
        // here, as is a copy under an inactive parent.
        for (PoolableVFX* vfx : engine::FindObjectsOfType<PoolableVFX>())
            if (vfx->sceneObject().activeInHierarchy()) out.push_back(vfx);
        return out;
    }
    // Looks at transforms of any depth, not just at roots, and returns the first with that name.
    // The result is null when there is none, and callers dereference it unchecked, so the name
    // must be one that is in the scene.
    static engine::SceneObject* Root(const char* name) {
        for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>(true))
            if (t->sceneObject().name() == name) return &t->sceneObject();
        return nullptr;
    }
};

TEST_F(BreakableDestroyEffectTest, EachEffectPutsACopyWhereItStandsAndKeepsItOnlyWhenAsked) {
    SetBreakPower(10);
    BreakableObject* crate = Load();
    ASSERT_NE(crate, nullptr);
    // Nothing plays before the hit, so the copies counted below can only come from the break.
    EXPECT_TRUE(Playing().empty());
    crate->TakeDamage(AttackInfo(100000, attacker));
    const std::vector<PoolableVFX*> playing = Playing();
    // Three effects listen to the crate, but the one without a template adds nothing, which leaves
    // two.
    ASSERT_EQ(playing.size(), 2u) << "one copy per effect with an original";
    int kept = 0;
    for (PoolableVFX* vfx : playing) {
        const engine::Transform& at = vfx->transform();
        // The order of the found copies is not relied on; the parent tells which effect a copy
        // belongs to.
        if (at.parent() == &Root("Kept")->transform()) {
            ++kept;
            EXPECT_NEAR(at.position().x, 2.0f, 1e-4f);
            // Compared by magnitude, so the sign of the component does not matter.
            EXPECT_NEAR(std::abs(at.rotation().y), std::abs(Root("Kept")->transform().rotation().y), 1e-4f);
        } else {
            EXPECT_NE(at.parent(), &Root("Loose")->transform());
            EXPECT_NEAR(at.position().x, 5.0f, 1e-4f);
            EXPECT_NEAR(at.position().z, 1.0f, 1e-4f);
        }
    }
    // With two copies in total, exactly one kept means that the other went through the loose
    // branch, so both were checked.
    EXPECT_EQ(kept, 1);
}

TEST_F(BreakableDestroyEffectTest, AnEffectGoneBeforeTheBreakLeavesNothing) {
    SetBreakPower(10);
    BreakableObject* crate = Load();
    ASSERT_NE(crate, nullptr);
    // The effect without a template stays in the scene, so the break still has a listener, though
    // one with nothing to show.
    engine::SceneObject::Destroy(Root("Kept"));
    engine::SceneObject::Destroy(Root("Loose"));
    Frames(1);
    crate->TakeDamage(AttackInfo(100000, attacker));
    EXPECT_TRUE(Playing().empty());
}

}  // namespace
}  // namespace vexa::test
