// Pictures headless: authored values read back, copies into array slices, a draw through a shader's program into
// the active target and back into a picture, and global textures that read as absent once their picture is gone.
#include "engine/render/Graphics.h"

#include <memory>

#include "engine/app/Shader.h"
#include "engine/content/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Texture2DArray.h"
#include "tests/support/ContentFixture.h"

namespace {

using engine::Graphics;
using engine::Material;
using engine::RenderTexture;
using engine::Texture;
using engine::Texture2D;
using engine::Texture2DArray;
using engine::TextureFormat;

class GraphicsTest : public vexa::test::ContentFixture {};

TEST_F(GraphicsTest, AnAuthoredPictureReadsBackRowByRowFromTheBottomAndClampsItsValues) {
    // The first three numbers are row 0, the bottom one, and the last three are row 1. Of the
    // values outside 0 to 255, 300 is stored as 255 and -4 as 0.
    Write("assets/mask.json", R"({"type": "Texture2D", "fields": {"width": 3, "height": 2, "format": "R8",
        "pixels": [0, 10, 300, -4, 128, 255]}})");
    auto mask = engine::Assets::Load<Texture2D>("assets/mask.json");
    ASSERT_TRUE(mask) << mask.error().message;
    const Texture2D& m = **mask;
    EXPECT_EQ(m.width(), 3);
    EXPECT_EQ(m.height(), 2);
    EXPECT_EQ(m.format(), TextureFormat::R8);
    struct Case {
        int x, y, value;
    };
    // The last two cases lie outside the picture, one past the right edge and one below the
    // bottom, and read as 0.
    const Case cases[] = {{0, 0, 0},   {1, 0, 10},  {2, 0, 255}, {0, 1, 0},
                          {1, 1, 128}, {2, 1, 255}, {3, 0, 0},   {0, -1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(m.GetPixel(c.x, c.y), c.value) << c.x << "," << c.y;
}

TEST_F(GraphicsTest, CopiesGoIntoTheirSliceOnlyBetweenPicturesOfOneSizeAndFormat) {
    Texture2D a(2, 2, TextureFormat::R8);
    a.SetPixel(1, 1, 200);
    Texture2D wide(3, 2, TextureFormat::R8);
    Texture2D colour(2, 2, TextureFormat::RGBA32);
    Texture2DArray array(2, 2, 3, TextureFormat::R8);
    // Slices count from 0, so 2 is the last of the three and 3 is refused further down. The other
    // refusals are for a different width and a different format.
    EXPECT_TRUE(Graphics::CopyTexture(a, 0, array, 2));
    EXPECT_FALSE(Graphics::CopyTexture(wide, 0, array, 0));
    EXPECT_FALSE(Graphics::CopyTexture(colour, 0, array, 1));
    EXPECT_FALSE(Graphics::CopyTexture(a, 0, array, 3));
    EXPECT_EQ(array.GetPixel(1, 1, 2), 200);
    // The slices named in the refused copies still hold 0, and the successful copy has not spilled
    // into them.
    EXPECT_EQ(array.GetPixel(1, 1, 0), 0);
    EXPECT_EQ(array.GetPixel(1, 1, 1), 0);
}

TEST_F(GraphicsTest, ADrawRunsItsShadersProgramIntoTheTargetAndReadsBackFromTheActiveOne) {
    // Adds the column to the material's value, so with 40 the two pixels become 40 and 41, and a
    // swapped or repeated column would show. The source texture is not used, which is why the
    // draws can pass null for it.
    Graphics::RegisterProgram("Test/Fill", [](const Material& material, const Texture*, RenderTexture& target) {
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x)
                target.SetPixel(x, y, static_cast<std::uint8_t>(material.GetInt("_Value") + x));
    });
    // The material finds its program by this name, so it must match the registered one exactly.
    Material fill("Test/Fill");
    fill.SetInt("_Value", 40);
    Material unknown("Test/None");
    RenderTexture target(2, 1, 0, TextureFormat::R8);
    Graphics::Blit(nullptr, &target, unknown);  // no program: nothing drawn
    EXPECT_EQ(target.GetPixel(1, 0), 0);
    Graphics::Blit(nullptr, nullptr, fill);  // nothing active: nowhere to draw
    EXPECT_EQ(target.GetPixel(1, 0), 0);

    // From here on a null target means this texture, so the same call that drew nothing above now
    // has somewhere to draw.
    RenderTexture::SetActive(&target);
    Graphics::Blit(nullptr, nullptr, fill);
    Texture2D copy(2, 1, TextureFormat::R8);
    // Reads from the active target, so it has to run before the target is deactivated below.
    copy.ReadPixels();
    EXPECT_EQ(copy.GetPixel(0, 0), 40);
    EXPECT_EQ(copy.GetPixel(1, 0), 41);
    // The active target is state shared beyond this test, so it is cleared before the local
    // texture goes away.
    RenderTexture::SetActive(nullptr);
}

TEST_F(GraphicsTest, AGlobalTextureReadsAsAbsentOnceItsPictureIsGoneAndATargetGoneWhileActiveLeavesTheScreen) {
    auto mask = std::make_unique<Texture2D>(1, 1, TextureFormat::R8);
    // The unique_ptr stays the owner. The global entry does not keep the picture alive, and after
    // the reset it reads as null instead of giving a stale pointer.
    engine::Shader::SetGlobalTexture("_Mask", mask.get());
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_Mask"), mask.get());
    mask.reset();
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_Mask"), nullptr);
    EXPECT_EQ(engine::Shader::GetGlobalTexture("_Never"), nullptr);

    Texture2D* black = Texture2D::blackTexture();
    // Repeated calls give the same shared picture, so a caller must not delete it or draw into it.
    EXPECT_EQ(black, Texture2D::blackTexture());
    EXPECT_EQ(black->GetPixel(2, 2), 0);

    auto target = std::make_unique<RenderTexture>(1, 1, 0, TextureFormat::R8);
    RenderTexture::SetActive(target.get());
    // Destroying the active target has the same effect as SetActive(nullptr): later draws with a
    // null target do not reach freed memory.
    target.reset();
    EXPECT_EQ(RenderTexture::active(), nullptr);
}

}  // namespace
