// The dust of a step: a pooled copy at the bone of the leg that stepped, turned as the walker is, and nothing for a
// leg without a bone or a walker without its dust.
#include "game/core/vfx/StepEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/vfx/PoolableVFX.h"
#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

// A walker turned a quarter round with its left foot (2) ahead and its right (3) behind, its dust a pooled template.
// The second walker (5) has only a right foot and no dust.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Walker", "transform": {"position": [1, 0, 1], "rotation": [0, 90, 0]}, "components": [
        {"type": "StepEffects", "fields": {"_leftLegBone": {"object": 2, "component": "Transform"},
         "_rightLegBone": {"object": 3, "component": "Transform"}, "_groundStep": {"template": "templates/vfx/Dust.json"}}}]},
    {"id": 2, "name": "LeftFoot", "parent": 1, "transform": {"position": [0, 0, 0.5]}},
    {"id": 3, "name": "RightFoot", "parent": 1, "transform": {"position": [0, 0, -0.5]}},
    {"id": 5, "name": "Limper", "components": [{"type": "StepEffects", "fields": {
        "_rightLegBone": {"object": 6, "component": "Transform"}}}]},
    {"id": 6, "name": "Foot", "parent": 5}
]})";

class StepEffectsTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        StartGameServices();
        Write("templates/vfx/Dust.json", R"({"objects": [{"id": 1, "name": "Dust", "components": [
            {"type": "ParticleSystem"}, {"type": "PoolableVFX"}]}]})");
        auto op = LoadScene("Steps", kScene);
        ASSERT_FALSE(op->failed()) << op->error();
        roots = op->scene()->GetRootObjects();
    }
    static std::vector<PoolableVFX*> Dust() {
        std::vector<PoolableVFX*> out;
        for (PoolableVFX* vfx : engine::FindObjectsOfType<PoolableVFX>())
            if (vfx->sceneObject().activeInHierarchy()) out.push_back(vfx);
        return out;
    }
    std::vector<engine::SceneObject*> roots;
};

TEST_F(StepEffectsTest, EachStepLeavesDustAtItsFootTurnedAsTheWalkerIs) {
    auto* steps = roots[0]->GetComponent<StepEffects>();
    ASSERT_NE(steps, nullptr);
    struct Step {
        bool left;
        float x;
    };
    // Turned a quarter round, the walker's forward is +x: the left foot is at x 1.5, the right at 0.5.
    for (const Step s : {Step{true, 1.5f}, Step{false, 0.5f}}) {
        SCOPED_TRACE(s.left ? "left" : "right");
        const std::vector<PoolableVFX*> before = Dust();
        steps->PlayStepEffect(s.left);
        const std::vector<PoolableVFX*> after = Dust();
        ASSERT_EQ(after.size(), before.size() + 1);
        PoolableVFX* made = after.back();
        for (PoolableVFX* vfx : after)
            if (std::find(before.begin(), before.end(), vfx) == before.end()) made = vfx;
        EXPECT_NEAR(made->transform().position().x, s.x, 1e-4f);
        EXPECT_NEAR(made->transform().position().z, 1.0f, 1e-4f);
        const engine::Vector3 forward = made->transform().forward();
        EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    }
}

TEST_F(StepEffectsTest, AStepWithoutABoneOrAnOriginalLeavesNothing) {
    auto* limper = roots[1]->GetComponent<StepEffects>();
    ASSERT_NE(limper, nullptr);
    limper->PlayStepEffect(true);
    limper->PlayStepEffect(false);
    EXPECT_TRUE(Dust().empty());
}

}  // namespace
}  // namespace vexa::test
