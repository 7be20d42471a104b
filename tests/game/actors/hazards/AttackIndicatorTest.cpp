/*
 * Checks the life of an attack marker: it is created from a template, counts down and goes back to
 * the pool system. `SetUp` writes and loads a one-object template, then starts the game services,
 * whose pool system `Returned` compares parents against. The timing tests step to just before and
 * just after the expected moment, so a marker that leaves too early fails as surely as one that
 * leaves too late.
 */
#include "game/actors/hazards/AttackIndicator.h"

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "framework/core/PoolSystem.h"
#include "game/core/services/The.h"
#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

class AttackIndicatorTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        Write("templates/marker.json", R"({"objects": [{"id": 1, "name": "Marker",
              "components": [{"type": "AttackIndicator"}]}]})");
        auto loaded = engine::Assets::LoadTemplate("templates/marker.json");
        ASSERT_TRUE(loaded) << loaded.error().message;
        marker = *loaded;
        pools = StartGameServices().pools;
    }
    bool Returned(const AttackIndicator& indicator) const {
        // Both halves matter: a marker that is merely switched off, or merely parented to the
        // pools, does not count as returned.
        return !indicator.sceneObject().activeSelf() && indicator.transform().parent() == &pools->transform();
    }

    engine::Template* marker = nullptr;
    PoolSystem* pools = nullptr;
};

TEST_F(AttackIndicatorTest, CreatePlacesTheMarkerInTheWorldUnderItsParent) {
    engine::SceneObject* agent = engine::SceneObject::Create("Agent");
    // The parent is moved and scaled so that world and local placement differ: taken as local,
    // (12, 0, 4) would put the marker at 10 + 2 * 12 = 34 on x and 2 * 4 = 8 on z.
    agent->transform().SetPosition(engine::Vector3(10, 0, 0));
    agent->transform().SetLocalScale(engine::Vector3(2, 2, 2));
    const engine::Quaternion turned(0.7071068f, 0.0f, 0.7071068f, 0.0f);
    AttackIndicator* indicator =
        AttackIndicator::Create(*marker, engine::Vector3(12, 0, 4), turned, &agent->transform());
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->sceneObject().activeInHierarchy());
    EXPECT_EQ(indicator->transform().parent(), &agent->transform());
    const engine::Vector3 position = indicator->transform().position();
    EXPECT_NEAR(position.x, 12.0f, 1e-4f);
    EXPECT_NEAR(position.z, 4.0f, 1e-4f);
    EXPECT_NEAR(indicator->transform().rotation().y, turned.y, 1e-4f);
    EXPECT_FLOAT_EQ(indicator->activeTimer(), AttackIndicator::TimeoutTimer);
}

TEST_F(AttackIndicatorTest, WithoutANewDelayTheMarkerGoesBackToItsPoolAfterFiveSeconds) {
    AttackIndicator* indicator = AttackIndicator::Create(*marker, engine::Vector3(), engine::Quaternion());
    ASSERT_NE(indicator, nullptr);
    Frames(290);  // 4.83 s
    EXPECT_FALSE(Returned(*indicator));
    Frames(15);
    EXPECT_TRUE(Returned(*indicator));
    // Back in the pool, so the next marker reuses it.
    EXPECT_EQ(AttackIndicator::Create(*marker, engine::Vector3(), engine::Quaternion()), indicator);
}

TEST_F(AttackIndicatorTest, ADisappearDelayReplacesTheTimeout) {
    AttackIndicator* indicator = AttackIndicator::Create(*marker, engine::Vector3(), engine::Quaternion());
    ASSERT_NE(indicator, nullptr);
    indicator->SetDisappearDelay(0.5f);
    // At 60 frames a second, 25 frames are 0.42 s and the next 10 make 0.58 s: either side of the
    // 0.5 s delay and far short of the default timeout.
    Frames(25);
    EXPECT_FALSE(Returned(*indicator));
    Frames(10);
    EXPECT_TRUE(Returned(*indicator));
}

TEST_F(AttackIndicatorTest, NoPoolSystemMeansNoMarker) {
    // With the services reset there are no pools to draw from, and `Create` answers null, so its
    // callers have to check the result.
    The::ResetForTests();
    EXPECT_EQ(AttackIndicator::Create(*marker, engine::Vector3(), engine::Quaternion()), nullptr);
}

}  // namespace
}  // namespace vexa::test
