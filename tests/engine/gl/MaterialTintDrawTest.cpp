// A renderer's flash on screen: a material declared with a tint draws mixed toward its block's colour by the block's
// amount; without the declaration, the block or its amount, it draws its own colour.
#include "engine/app/MaterialTint.h"

#include <gtest/gtest.h>

#include "engine/app/Shader.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/gl/RenderFixture.h"

namespace {

using engine::Vector3;
using vexa::test::Pixel;

class MaterialTintDrawTest : public vexa::test::RenderFixture {
protected:
    // Tints are declared on the MaterialTint class and not on a fixture object, so they are reset
    // here to keep one test's declaration out of the next.
    void TearDown() override {
        engine::MaterialTint::ResetForTests();
        RenderFixture::TearDown();
    }
    // A null pointer leaves that value out of the block. With both null the renderer gets an empty
    // block, which is how a test clears an earlier flash.
    static void SetFlash(engine::SceneObject* cube, const float* amount, const engine::Color* color) {
        engine::MaterialPropertyBlock block;
        if (amount != nullptr) block.SetFloat(engine::Shader::PropertyToID("_Flash"), *amount);
        if (color != nullptr) block.SetColor(engine::Shader::PropertyToID("_FlashColor"), *color);
        cube->GetComponent<engine::MeshRenderer>()->SetPropertyBlock(&block);
    }
};

TEST_F(MaterialTintDrawTest, ADeclaredTintMixesTheDrawnColourByTheBlocksAmount) {
    engine::MaterialTint::Declare("crate#ff0000", "_Flash", "_FlashColor");
    engine::SceneObject* cube = Cube(Vector3(0.0f), "crate#ff0000", 2.0f);
    // The cube is 2 wide and centred on the origin, so its face towards the camera lies at z = -1.
    // The pixel read is the middle of that face.
    const Vector3 at = Projected(Vector3(0.0f, 0.0f, -1.0f));
    const Pixel plain = At(Draw(), at);
    ASSERT_GT(plain.r, 100);
    ASSERT_LT(plain.g, 20);
    const engine::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
    // The limits are ranges because the drawn shade also depends on lighting. Half an amount must
    // show some blue, while 3.0 has the same limits as 1.0: an amount above one mixes no further
    // than the full colour.
    struct Case {
        float amount;
        int minBlue, maxBlue;
    } cases[] = {{0.0f, 0, 20}, {0.5f, 40, 200}, {1.0f, 100, 255}, {3.0f, 100, 255}};
    for (const Case& c : cases) {
        SetFlash(cube, &c.amount, &blue);
        const Pixel p = At(Draw(), at);
        EXPECT_GE(p.b, c.minBlue) << c.amount;
        EXPECT_LE(p.b, c.maxBlue) << c.amount;
        if (c.amount >= 1.0f) EXPECT_LT(p.r, 20) << c.amount;
    }
    // After an empty block the pixel must match the untinted one exactly, so no trace of the last
    // tint may stay.
    SetFlash(cube, nullptr, nullptr);
    const Pixel cleared = At(Draw(), at);
    EXPECT_EQ(cleared.r, plain.r);
    EXPECT_EQ(cleared.b, plain.b);
}

TEST_F(MaterialTintDrawTest, WithoutTheDeclarationOrEitherValueTheMaterialDrawsItsOwnColour) {
    engine::MaterialTint::Declare("crate#ff0000", "_Flash", "_FlashColor");
    const float full = 1.0f;
    const engine::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
    // Each row lacks one thing: the first uses a material with no declared tint, the second has no
    // amount, the third no colour.
    struct Case {
        const char* material;
        const float* amount;
        const engine::Color* color;
    } cases[] = {{"other#ff0000", &full, &blue}, {"crate#ff0000", nullptr, &blue}, {"crate#ff0000", &full, nullptr}};
    engine::SceneObject* cube = Cube(Vector3(0.0f), "crate#ff0000", 2.0f);
    for (const Case& c : cases) {
        // One cube serves all rows. Its material and its whole block are replaced each time, so a
        // value from the row before can't fill the gap being tested.
        cube->GetComponent<engine::MeshRenderer>()->SetMaterial(c.material);
        SetFlash(cube, c.amount, c.color);
        const Pixel p = At(Draw(), Projected(Vector3(0.0f, 0.0f, -1.0f)));
        // The two flags printed after the name tell apart the rows that share a material.
        EXPECT_GT(p.r, 100) << c.material << (c.amount != nullptr) << (c.color != nullptr);
        EXPECT_LT(p.b, 20) << c.material << (c.amount != nullptr) << (c.color != nullptr);
    }
}

}  // namespace
