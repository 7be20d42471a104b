/*
 * Builds a small pet from a JSON template and checks how its evolution swapper dresses it. The
 * fixture writes and instantiates the template before each test, then finds the two renderers the
 * swapper points at. Tests drive the swapper through its SwapperHandler, or directly for the
 * preview, and read the result back from the renderers and the body's transform.
 */
#include "game/actors/player/EvolutionSwapper.h"

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/anim/SwapperHandler.h"
#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

class EvolutionSwapperTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // Only the second option gives a scale, so the first one shows what an omitted scale
        // becomes. The mesh and transform references lead to Body, while `_renderer` leads to
        // Eyes.
        Write("templates/pet.json", R"({"objects": [
            {"id": 1, "name": "Pet", "components": [{"type": "SwapperHandler", "fields": {"_swappers": [
              {"$type": "EvolutionSwapper", "_options": [
                {"mesh": "PupMesh", "material": "PupSkin"}, {"mesh": "AdultMesh", "material": "AdultSkin", "scale": 1.5}],
               "_filter": {"object": 2, "component": "SkinnedMeshRenderer"},
               "_renderer": {"object": 3, "component": "MeshRenderer"}, "_transform": {"object": 2}}]}}]},
            {"id": 2, "name": "Body", "parent": 1, "components": [{"type": "SkinnedMeshRenderer"}]},
            {"id": 3, "name": "Eyes", "parent": 1, "components": [{"type": "MeshRenderer"}]}]})");
        auto loaded = engine::Assets::LoadTemplate("templates/pet.json");
        // A failed load ends SetUp here, and gtest then skips the test body, so the null pointers
        // below are never used.
        ASSERT_TRUE(loaded) << loaded.error().message;
        pet = engine::Instantiate(**loaded);
        body = pet->GetComponentInChildren<engine::SkinnedMeshRenderer>();
        eyes = pet->GetComponentInChildren<engine::MeshRenderer>();
    }
    // Takes index 0, so the EvolutionSwapper must stay first in the template's `_swappers`.
    EvolutionSwapper& Swapper() const {
        return *dynamic_cast<EvolutionSwapper*>(pet->GetComponent<SwapperHandler>()->Swappers()[0].get());
    }

    engine::SceneObject* pet = nullptr;
    engine::SkinnedMeshRenderer* body = nullptr;
    engine::MeshRenderer* eyes = nullptr;
};

TEST_F(EvolutionSwapperTest, AnEvolutionStatePutsOnItsMeshMaterialAndScaleAndALevelPastTheLastKeepsTheLast) {
    // With two options the last index is 1, so state 5 ends on AdultMesh.
    pet->GetComponent<SwapperHandler>()->Swap(5);
    EXPECT_EQ(body->sharedMesh(), "AdultMesh");
    EXPECT_EQ(body->material(), "AdultSkin");
    EXPECT_EQ(eyes->material(), "AdultSkin");
    EXPECT_EQ(body->transform().localScale(), engine::Vector3(1.5f));
    pet->GetComponent<SwapperHandler>()->Swap(0);
    EXPECT_EQ(body->sharedMesh(), "PupMesh");
    // The first option has no scale, yet the 1.5 from before must not linger: the body returns to
    // 1.
    EXPECT_EQ(body->transform().localScale(), engine::Vector3(1.0f));
}

TEST_F(EvolutionSwapperTest, ThePreviewWithoutASkinsDatabaseChangesNothing) {
    // Body has no mesh in the template, so this puts on a known one; a preview that took effect
    // would replace PupMesh.
    pet->GetComponent<SwapperHandler>()->Swap(0);
    Swapper().SwapTest(1);
    EXPECT_EQ(body->sharedMesh(), "PupMesh");
}

}  // namespace
}  // namespace vexa::test
