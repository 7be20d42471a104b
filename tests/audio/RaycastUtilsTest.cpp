// The surface detection's ray casts: every hit along a ray nearest first, the hits that fit a caller's buffer, and
// the level sweep all around a point.
#include "audio/Modules/Core/RaycastUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::Vector3;

constexpr int kWallLayer = 9;
constexpr int kWalls = 1 << kWallLayer;

class RaycastUtilsTest : public EngineFixture {
protected:
    // A unit box named `name` at `at`, on the wall layer unless told otherwise.
    void Box(const char* name, Vector3 at, int layer = kWallLayer, bool trigger = false) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetLayer(layer);
        object->transform().SetPosition(at);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize({1.0f, 1.0f, 1.0f});
        box->SetIsTrigger(trigger);
    }
    static std::vector<std::string> Names(const std::vector<engine::RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const engine::RaycastHit& hit : hits)
            names.push_back(hit.sceneObject() != nullptr ? hit.sceneObject()->name() : "?");
        return names;
    }
};

TEST_F(RaycastUtilsTest, AllHitsAlongARayComeNearestFirstOnTheLayersAskedOnly) {
    Box("Far", {0.0f, 0.0f, 8.0f});
    Box("Near", {0.0f, 0.0f, 3.0f});
    Box("Other layer", {0.0f, 0.0f, 5.0f}, 10);
    Box("Trigger", {0.0f, 0.0f, 6.0f}, kWallLayer, true);
    Box("Beyond reach", {0.0f, 0.0f, 30.0f});
    const Vector3 forward(0.0f, 0.0f, 1.0f);

    EXPECT_EQ(Names(RaycastUtils::DoRaycastAll(Vector3(0.0f), forward, 20.0f, kWalls,
                                               engine::QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"Near", "Far"}));
    EXPECT_EQ(Names(RaycastUtils::DoRaycastAll(Vector3(0.0f), forward, 20.0f, kWalls,
                                               engine::QueryTriggerInteraction::Collide)),
              (std::vector<std::string>{"Near", "Trigger", "Far"}));
    EXPECT_TRUE(RaycastUtils::DoRaycastAll(Vector3(0.0f), -forward, 20.0f, kWalls).empty());

    std::array<engine::RaycastHit, 1> one{};
    EXPECT_EQ(RaycastUtils::DoRaycastNonAlloc(Vector3(0.0f), forward, one, 20.0f, kWalls,
                                              engine::QueryTriggerInteraction::Ignore),
              1);
    EXPECT_EQ(Names({one[0]}), std::vector<std::string>{"Near"});
    std::array<engine::RaycastHit, 4> four{};
    EXPECT_EQ(RaycastUtils::DoRaycastNonAlloc(Vector3(0.0f), forward, four, 20.0f, kWalls,
                                              engine::QueryTriggerInteraction::Ignore),
              2);
    EXPECT_NEAR(four[0].distance, 2.5f, 1e-3f);
    EXPECT_NEAR(four[1].distance, 7.5f, 1e-3f);
}

TEST_F(RaycastUtilsTest, TheSweepAllAroundFindsWhatStandsBesideThePointAndNothingAboveIt) {
    engine::RaycastHit hit;
    std::vector<engine::RaycastHit> hits{engine::RaycastHit{}};
    EXPECT_FALSE(RaycastUtils::Perform360Cast(Vector3(0.0f), hit, 10.0f, kWalls, &hits));
    EXPECT_TRUE(hits.empty());

    Box("North", {0.0f, 0.0f, 4.0f});
    Box("East", {4.0f, 0.0f, 0.0f});
    Box("Overhead", {0.0f, 3.0f, 0.0f});
    Box("Far west", {-20.0f, 0.0f, 0.0f});
    EXPECT_TRUE(RaycastUtils::Perform360Cast(Vector3(0.0f), hit, 10.0f, kWalls, &hits));
    EXPECT_EQ(hit.collider, nullptr);
    ASSERT_FALSE(hits.empty());
    // The sweep starts along forward and turns toward +x; a box as wide as these is met by more than one ray.
    EXPECT_EQ(hits.front().sceneObject()->name(), "North");
    int north = 0;
    int east = 0;
    for (const engine::RaycastHit& h : hits) {
        const std::string name = h.sceneObject()->name();
        north += name == "North" ? 1 : 0;
        east += name == "East" ? 1 : 0;
        EXPECT_TRUE(name == "North" || name == "East") << name;
    }
    EXPECT_GE(north, 1);
    EXPECT_GE(east, 1);
    EXPECT_EQ(north + east, static_cast<int>(hits.size()));
    // Without a list to fill it still tells whether anything stands around.
    EXPECT_TRUE(RaycastUtils::Perform360Cast(Vector3(0.0f), hit, 10.0f, kWalls));
    EXPECT_FALSE(RaycastUtils::Perform360Cast(Vector3(0.0f), hit, 2.0f, kWalls));
}

}  // namespace
}  // namespace vexa::test
