/*
 * Checks that a fade drives the alpha of the renderer kind named by its rendererType field: a mesh
 * material, a UI image or a UI group. Fade builds an object that carries a renderer and the fade,
 * and the tests activate it, step frames and read the alpha back from the renderer itself.
 */
#include "framework/anim/FromToFade.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/Shader.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/framework/anim/FromToFixture.h"

namespace vexa::test {
namespace {

class FromToFadeTest : public FromToFixture {
protected:
    // The target is one complete JSON component and the fields are a bare list of pairs for the
    // fade, which is placed after the target on the same object.
    FromToFade* Fade(const std::string& target, const std::string& fields) {
        Build(target + R"(, {"type": "FromToFade", "fields": {)" + fields + "}}");
        return object != nullptr ? object->GetComponent<FromToFade>() : nullptr;
    }
    // The colour is read from the renderer's property block, where the fade puts it, and not from
    // a material.
    engine::Color MaterialColor() const {
        engine::MaterialPropertyBlock block;
        object->GetComponent<engine::MeshRenderer>()->GetPropertyBlock(block);
        return block.GetColor(engine::Shader::PropertyToID(FromToFade::ColorProperty));
    }
};

// The third frame finds 0.25 s of a 0.5 s loop gone, so the alpha is 1 - 0.5 = 0.5. Red has to
// survive both the fade and the disable value, which means the stored colour is read first and
// only its alpha replaced.
TEST_F(FromToFadeTest, AMaterialFadeChangesOnlyTheAlphaOfItsColourAndLeavesTheDisableValue) {
    FromToFade* fade = Fade(R"({"type": "MeshRenderer"})", R"("rendererType": "MeshMaterial", "from": 1, "to": 0,
                            "ease": 21, "_valueOnDisable": 0.3)");
    ASSERT_NE(fade, nullptr);
    engine::MaterialPropertyBlock red;
    red.SetColor(engine::Shader::PropertyToID(FromToFade::ColorProperty), engine::Color{1, 0, 0, 1});
    // Set before the object is activated, so the fade finds the red from its first write on.
    object->GetComponent<engine::MeshRenderer>()->SetPropertyBlock(&red);
    object->SetActive(true);
    Frames(3, kStep);  // the third frame sends half the loop
    engine::Color color = MaterialColor();
    EXPECT_FLOAT_EQ(color.r, 1.0f);
    EXPECT_FLOAT_EQ(color.g, 0.0f);
    EXPECT_FLOAT_EQ(color.a, 0.5f);
    object->SetActive(false);
    color = MaterialColor();
    EXPECT_FLOAT_EQ(color.r, 1.0f);
    EXPECT_FLOAT_EQ(color.a, 0.3f);
}

// Half-way OutBack gives about 1.088, which must reach the image as 1. Index 40 has no function in
// the easing table, so the fade needs its own fallback, and that gives the plain ratio 0.5.
TEST_F(FromToFadeTest, AnOvershootingEasingIsCutAtTheEndsOfTheFade) {
    struct Case {
        int ease;
        float alphaAtHalf;
    };
    // OutBack passes 1 half-way; an index past the table fades linearly.
    for (const Case& c : {Case{27, 1.0f}, Case{40, 0.5f}}) {
        SCOPED_TRACE(c.ease);
        Fade(R"({"type": "Image"})",
             R"("rendererType": "UiImage", "from": 0, "to": 1, "ease": )" + std::to_string(c.ease));
        ASSERT_NE(object, nullptr);
        object->SetActive(true);
        Frames(3, kStep);
        EXPECT_FLOAT_EQ(object->GetComponent<engine::Image>()->alpha(), c.alphaAtHalf);
        engine::Object::Destroy(object);
        Tick();
    }
}

// No loopType is authored. After two loops the group must show the end value 0.2, not the 1 that a
// return trip would finish on.
TEST_F(FromToFadeTest, AGroupFadeEndsAtItsEndValueWhenFastForwarded) {
    FromToFade* fade = Fade(R"({"type": "CanvasGroup"})", R"("rendererType": "UiGroup", "from": 1, "to": 0.2,
                            "loops": 2)");
    ASSERT_NE(fade, nullptr);
    object->SetActive(true);
    Tick(kStep);
    fade->FastForward();
    EXPECT_FLOAT_EQ(object->GetComponent<engine::CanvasGroup>()->alpha(), 0.2f);
}

// Each case pairs a renderer type with a component of another kind, so the lookup on the object
// fails for all three types.
TEST_F(FromToFadeTest, AFadeWhoseObjectHasNoSuchRendererRemovesItselfAndSaysWhy) {
    struct Case {
        const char* rendererType;
        const char* other;
    };
    for (const Case& c : {Case{"UiGroup", R"({"type": "Image"})"}, Case{"MeshMaterial", R"({"type": "CanvasGroup"})"},
                          Case{"UiImage", R"({"type": "MeshRenderer"})"}}) {
        SCOPED_TRACE(c.rendererType);
        // The full list of errors is compared below, so the message of the previous case has to go
        // first.
        ClearLog();
        Fade(c.other, std::string(R"("rendererType": ")") + c.rendererType + "\"");
        ASSERT_NE(object, nullptr);
        object->SetActive(true);
        Tick();
        EXPECT_EQ(object->GetComponent<FromToFade>(), nullptr);
        EXPECT_EQ(Logged(engine::LogType::Error),
                  std::vector<std::string>{"Destroying FromToFade from Animated because Animated doesn't have "
                                           "rendererType."});
        engine::Object::Destroy(object);
        Tick();
    }
}

}  // namespace
}  // namespace vexa::test
