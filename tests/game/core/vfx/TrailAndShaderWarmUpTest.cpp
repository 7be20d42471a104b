// The trail clearer and the shader warm-up: a trail that jumps is dropped, a short move keeps it; the prewarmer
// compiles its collections' variants once, as it is created.
#include <gtest/gtest.h>

#include "engine/app/Shader.h"
#include "engine/app/ShaderVariantCollection.h"
#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

class TrailAndShaderWarmUpTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        engine::Shader::ResetForTests();
    }
    engine::SceneObject* Load(const std::string& text) {
        Write("templates/thing.json", text);
        auto loaded = engine::Assets::LoadTemplate("templates/thing.json");
        EXPECT_TRUE(loaded) << loaded.error().message;
        return loaded ? engine::Instantiate(**loaded) : nullptr;
    }
};

TEST_F(TrailAndShaderWarmUpTest, ATrailIsClearedOnlyWhenItsObjectJumpsFurtherThanTheThresholdInOneFrame) {
    engine::SceneObject* root = Load(R"({"objects": [{"id": 1, "name": "Tail"},
        {"id": 2, "name": "Trail", "parent": 1, "transform": {"position": [0, 1, 0]}, "components": [
          {"type": "TrailRenderer"},
          {"type": "ClearTrailOnDistanceThreshold", "fields": {
            "_trailRenderer": {"object": 2, "component": "TrailRenderer"}, "_distanceThresholdPerFrame": 2}}]}]})");
    ASSERT_NE(root, nullptr);
    auto* trail = root->transform().Find("Trail")->sceneObject().GetComponent<engine::TrailRenderer>();
    ASSERT_NE(trail, nullptr);
    Tick();  // the first frame learns where the trail is
    const int first = trail->clearCount();
    struct Step {
        float x;     // where the parent stands in this frame
        int clears;  // clears counted after the first frame
    };
    // The trail's own world position counts, so a parent that moves it is seen; exactly the threshold keeps it.
    const Step steps[] = {{1.5f, 0}, {3.5f, 0}, {6.0f, 1}, {6.0f, 1}, {-10.0f, 2}, {-9.0f, 2}};
    for (const Step& step : steps) {
        root->transform().SetPosition(engine::Vector3(step.x, 0, 0));
        Tick();
        EXPECT_EQ(trail->clearCount() - first, step.clears) << "at x " << step.x;
    }
    EXPECT_TRUE(trail->emitting());  // cleared, not switched off
}

TEST_F(TrailAndShaderWarmUpTest, ThePrewarmerWarmsItsCollectionsOnceWhenCreated) {
    Write("assets/world.json", R"({"type": "ShaderVariantCollection", "fields": {"variants": ["lit", "lit LOW"]}})");
    Write("assets/effects.json", R"({"type": "ShaderVariantCollection", "fields": {"variants": ["sprites", "lit"]}})");
    const char* text = R"({"objects": [{"id": 1, "name": "Prewarm", "components": [{"type": "ShaderPrewarmer",
        "fields": {"_prewarmCollecions": [{"asset": "assets/world.json"}, {"asset": "assets/effects.json"}]}}]}]})";
    auto world = engine::Assets::Load<engine::ShaderVariantCollection>("assets/world.json");
    ASSERT_TRUE(world) << world.error().message;
    EXPECT_FALSE((*world)->isWarmedUp());
    ASSERT_NE(Load(text), nullptr);
    // Warm before any frame is drawn; "lit" in both collections compiles once.
    EXPECT_TRUE((*world)->isWarmedUp());
    for (const char* variant : {"lit", "lit LOW", "sprites"})
        EXPECT_TRUE(engine::Shader::IsVariantWarm(variant));
    EXPECT_FALSE(engine::Shader::IsVariantWarm("canvas"));
    EXPECT_EQ(engine::Shader::variantCompiles(), 3);
    Frames(3);
    ASSERT_NE(Load(text), nullptr);  // another prewarmer of the same collections compiles nothing again
    EXPECT_EQ(engine::Shader::variantCompiles(), 3);
}

TEST_F(TrailAndShaderWarmUpTest, APrewarmerWithoutCollectionsWarmsNothing) {
    ASSERT_NE(Load(R"({"objects": [{"id": 1, "name": "Prewarm", "components": [{"type": "ShaderPrewarmer"}]}]})"),
              nullptr);
    EXPECT_EQ(engine::Shader::variantCompiles(), 0);
    EXPECT_TRUE(engine::ShaderVariantCollection().isWarmedUp());
}

}  // namespace
}  // namespace vexa::test
