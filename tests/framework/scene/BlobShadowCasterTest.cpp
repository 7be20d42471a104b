// The blob shadow under a caster: made flat as its child with the authored look, kept flat under a turning caster,
// laid on the ground a short ray finds when stuck to it, and left in place over a drop with no ground in reach.
#include "framework/scene/BlobShadowCaster.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/scene/FixedRotation.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::Vector3;

constexpr int kGroundLayer = 9;

// Lying flat: the sprite's plane is level, so its facing is straight up or down.
bool Flat(const engine::Transform& t) {
    const Vector3 f = t.forward();
    return std::abs(std::abs(f.y) - 1.0f) < 1e-3f && !std::isnan(f.x);
}

class BlobShadowCasterTest : public EngineFixture {
protected:
    // Made inactive, so the fields are set before it wakes, as content sets them.
    BlobShadowCaster* Caster(bool stick, const Vector3& at) {
        engine::SceneObject* o = engine::SceneObject::Create("Raptor", nullptr, false);
        o->transform().SetPosition(at);
        auto* caster = o->AddComponent<BlobShadowCaster>();
        caster->stickToGround = stick;
        caster->offsetFromGround = 0.05f;
        caster->shadowSize = Vector3(2.0f, 3.0f, 1.0f);
        caster->shadowColor = engine::Color{0.0f, 0.0f, 0.0f, 0.4f};
        caster->projectionLayers.value = 1 << kGroundLayer;
        o->SetActive(true);
        return caster;
    }
    // A slab whose top is at y = 0 over x in [-5, 5].
    void Ground() {
        engine::SceneObject* g = engine::SceneObject::Create("Ground");
        g->SetLayer(kGroundLayer);
        g->transform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        g->AddComponent<engine::BoxCollider>()->SetSize(Vector3(10.0f, 1.0f, 10.0f));
        engine::Physics::SyncTransforms();
    }
};

TEST_F(BlobShadowCasterTest, TheShadowIsAFlatTintedChildThatStaysFlatUnderATurningCaster) {
    BlobShadowCaster* caster = Caster(false, Vector3(1.0f, 2.0f, 3.0f));
    engine::SpriteRenderer* shadow = caster->blobShadow();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->sceneObject().name(), "Blob_Shadow");
    EXPECT_EQ(shadow->transform().parent(), &caster->transform());
    EXPECT_EQ(shadow->color().a, 0.4f);
    EXPECT_EQ(shadow->sortingLayerName(), "Shadow");
    EXPECT_EQ(shadow->transform().localScale(), Vector3(2.0f, 3.0f, 1.0f));
    EXPECT_NEAR(shadow->transform().localPosition().y, 0.05f, 1e-6f);
    EXPECT_TRUE(Flat(shadow->transform()));
    ASSERT_NE(shadow->sceneObject().GetComponent<FixedRotation>(), nullptr);

    caster->transform().SetEulerAngles(Vector3(0.0f, 45.0f, 30.0f));
    Tick();
    EXPECT_TRUE(Flat(shadow->transform()));

    caster->OverrideScale(0.5f);
    EXPECT_EQ(shadow->transform().localScale(), Vector3(0.5f));
}

TEST_F(BlobShadowCasterTest, StuckToTheGroundItLiesOnWhatTheRayFindsAndStaysPutOverADrop) {
    Ground();
    BlobShadowCaster* caster = Caster(true, Vector3(2.0f, 1.5f, 0.0f));
    engine::SpriteRenderer* shadow = caster->blobShadow();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->sceneObject().GetComponent<FixedRotation>(), nullptr);
    Tick();
    const Vector3 laid = shadow->transform().position();
    EXPECT_NEAR(laid.x, 2.0f, 1e-3f);
    EXPECT_NEAR(laid.y, 0.05f, 1e-3f);
    EXPECT_TRUE(Flat(shadow->transform()));

    struct Case {
        Vector3 caster;
        const char* why;
    };
    // Past the slab's edge, and above it but out of the ray's reach (it starts one unit up and runs five).
    for (const Case& c : {Case{{8.0f, 1.5f, 0.0f}, "over the drop"}, Case{{0.0f, 4.5f, 0.0f}, "too high"}}) {
        caster->transform().SetPosition(c.caster);
        shadow->transform().SetPosition(laid);
        Tick();
        const Vector3 now = shadow->transform().position();
        EXPECT_NEAR(now.x, laid.x, 1e-3f) << c.why;
        EXPECT_NEAR(now.y, laid.y, 1e-3f) << c.why;
    }
    caster->transform().SetPosition(Vector3(-3.0f, 3.5f, 1.0f));  // the ray starts at 4.5 and just reaches
    Tick();
    EXPECT_NEAR(shadow->transform().position().x, -3.0f, 1e-3f);
    EXPECT_NEAR(shadow->transform().position().y, 0.05f, 1e-3f);
}

}  // namespace
}  // namespace vexa::test
