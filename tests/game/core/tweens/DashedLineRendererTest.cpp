// The dashed outline: the points each shape lays in the object's own plane, the dash texture's repeat around it, the
// line added when missing, and each outline's own material, set and faded without touching another's.
#include "game/core/tweens/DashedLineRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::Vector3;
using Shape = DashedLineRenderer::DrawType;

class DashedLineRendererTest : public EngineFixture {
protected:
    DashedLineRenderer* Outline(const char* material = "dash#ffffff") {
        // Created inactive so that the material name is set before SetActive(true) wakes the
        // component. Added to an active object, the component could start without it.
        engine::SceneObject* o = engine::SceneObject::Create("Outline", nullptr, false);
        auto* dashed = o->AddComponent<DashedLineRenderer>();
        dashed->_material = material;
        o->SetActive(true);
        return dashed;
    }
};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(DashedLineRendererTest, EachShapeLaysItsPointsInTheObjectsPlaneAndRepeatsItsDashesAroundIt) {
    struct Case {
        Shape shape;
        // The circle has one point more than its steps, 8 + 1 = 9, because the last repeats the
        // first. The rectangle has just its 4 corners and leaves the closing side to the loop
        // flag.
        int points;
        bool loop;
        int corners;
        // The length the dashes are spread over: 2 * (4 + 2) = 12 for the rectangle, 2 * pi * 2
        // for the circle, and the line's own 5.
        float perimeter;
    };
    const float pi = 3.14159265f;
    // A 4 x 2 rectangle, a circle of radius 2 in 8 steps, a line 5 long; ten dashes, offset (1, 2, 0.5).
    for (const Case& c : {Case{Shape::Rectangle, 4, true, 4, 12.0f}, Case{Shape::Circle, 9, true, 0, 4.0f * pi},
                          Case{Shape::Line, 2, false, 0, 5.0f}}) {
        DashedLineRenderer* dashed = Outline();
        dashed->_drawType = c.shape;
        dashed->_size = engine::Vector2(4.0f, 2.0f);
        dashed->_resolution = 8;
        dashed->_length = 5.0f;
        dashed->_offset = Vector3(1.0f, 2.0f, 0.5f);
        // Comes last for each shape, even those without a radius, because it redraws the outline
        // from the fields set above; they are plain data and move no points by themselves.
        dashed->SetRadius(2.0f);
        const engine::LineRenderer* line = dashed->LineRenderer();
        const auto shape = static_cast<int>(c.shape);
        ASSERT_EQ(line->positionCount(), c.points) << shape;
        EXPECT_EQ(line->loop, c.loop) << shape;
        EXPECT_EQ(line->numCornerVertices, c.corners) << shape;
        EXPECT_FALSE(line->useWorldSpace);
        EXPECT_EQ(line->textureMode, engine::LineTextureMode::Tile);
        // Repeats per unit of length: ten dashes over 12 give about 0.833, over 5 they give 2. The
        // circle uses its true circumference, about 0.796; the eight straight sides would give
        // about 0.817 and fail.
        EXPECT_NEAR(line->textureScale.x, 10.0f / c.perimeter, 1e-4f) << shape;
        for (const Vector3& p : line->Positions())
            EXPECT_FLOAT_EQ(p.z, 0.5f) << shape;
    }
    DashedLineRenderer* rectangle = Outline();
    rectangle->_size = engine::Vector2(4.0f, 2.0f);
    rectangle->Redraw();
    // The rectangle is centred on the object, so the corners are at plus and minus half of 4 x 2,
    // and index 2 is opposite index 0.
    ExpectNear(rectangle->LineRenderer()->GetPosition(0), Vector3(-2.0f, -1.0f, 0.0f));
    ExpectNear(rectangle->LineRenderer()->GetPosition(2), Vector3(2.0f, 1.0f, 0.0f));
    DashedLineRenderer* circle = Outline();
    circle->_drawType = Shape::Circle;
    circle->_resolution = 4;
    circle->SetRadius(3.0f);
    // With 4 steps each one is a quarter turn, which puts point 1 straight up at the radius of 3.
    ExpectNear(circle->LineRenderer()->GetPosition(1), Vector3(0.0f, 3.0f, 0.0f));
    // The last point closes the ring on the first.
    ExpectNear(circle->LineRenderer()->GetPosition(4), circle->LineRenderer()->GetPosition(0));
}

TEST_F(DashedLineRendererTest, AShapeOfNoLengthKeepsAFiniteTexture) {
    DashedLineRenderer* dashed = Outline();
    dashed->_drawType = Shape::Circle;
    // The outline then has length 0, and dividing the dash count by it would make the texture
    // scale infinite.
    dashed->SetRadius(0.0f);
    EXPECT_TRUE(std::isfinite(dashed->LineRenderer()->textureScale.x));
}

TEST_F(DashedLineRendererTest, EachOutlineColoursItsOwnMaterialAndAFadeRunsFromTheColourItFinds) {
    DashedLineRenderer* range = Outline("dash#ffffff");
    DashedLineRenderer* other = Outline("dash#ffffff");
    ASSERT_NE(range->materialInstance(), nullptr);
    // Both were made from the same material name, so a shared material would show here and the
    // colouring below would reach both.
    EXPECT_NE(range->materialInstance(), other->materialInstance());
    EXPECT_EQ(range->LineRenderer()->sharedMaterial.get(), range->materialInstance());
    EXPECT_EQ(range->materialInstance()->color(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));

    range->SetColor(engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(other->materialInstance()->color(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));

    range->FadeColor(engine::Color{0.0f, 0.0f, 1.0f, 1.0f}, 1.0f);
    // Half of the one-second fade from red to blue, so both channels must be above zero.
    Frames(5, 0.1);
    const engine::Color half = range->materialInstance()->color();
    EXPECT_GT(half.r, 0.0f);
    EXPECT_GT(half.b, 0.0f);
    // A new fade starts from where the last one left it.
    range->FadeColor(engine::Color{0.0f, 1.0f, 0.0f, 1.0f}, 1.0f);
    Tick(0.05);
    // Green has no red in it, so red may only fall from where the first fade left it. A fade
    // starting again from full red would exceed this.
    EXPECT_LE(range->materialInstance()->color().r, half.r + 1e-4f);
    Frames(12, 0.1);
    // 1.25 s have passed since the second fade began, so it is over. The exact match also shows
    // that the first fade did not go on pulling towards blue.
    EXPECT_EQ(range->materialInstance()->color(), (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(other->materialInstance()->color(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

}  // namespace
}  // namespace vexa::test
