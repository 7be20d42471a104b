#include "game/actors/player/PlayerLocator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/actors/player/Player.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

// Along x: a base zone over -2..2, a raid zone over 1..5 and a second base zone over 3..7 (it overlaps the raid).
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Base", "components": [{"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 2}},
        {"type": "PlayerLocator", "fields": {"_locationType": "Base"}}]},
    {"id": 2, "name": "Raid", "transform": {"position": [3, 0, 0]}, "components": [
        {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 2}},
        {"type": "PlayerLocator", "fields": {"_locationType": "Raid"}}]},
    {"id": 3, "name": "Yard", "transform": {"position": [5, 0, 0]}, "components": [
        {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 2}},
        {"type": "PlayerLocator", "fields": {"_locationType": "Base"}}]}
]})";

class PlayerLocatorTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        auto op = LoadScene("Zones", kScene);
        ASSERT_FALSE(op->failed()) << op->error();
        zones = op->scene()->GetRootObjects();
        engine::SceneObject* body = engine::SceneObject::Create("Player");
        body->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
        body->AddComponent<Player>();
        player = &body->transform();
        player->SetPosition(engine::Vector3(0, 0, 20));
        PlayerLocator::LocationChanged.Add(this, [this](LocationType type) { raised.push_back(type); });
    }
    void WalkTo(float x, float z = 0.0f) {
        player->SetPosition(engine::Vector3(x, 0, z));
        Tick(0.05);  // at least one physics step
    }

    std::vector<engine::SceneObject*> zones;
    engine::Transform* player = nullptr;
    std::vector<LocationType> raised;
};

using L = LocationType;

TEST_F(PlayerLocatorTest, TheLocationChangesOnlyWhereOneKindOfZoneIsLeftAndLeavingAllOfThemUnsetsIt) {
    struct Step {
        float x;
        L current;
        std::vector<L> raisedSoFar;
    };
    const Step walk[] = {
        {0, L::Base, {L::Base}},
        {1.5f, L::Base, {L::Base}},  // into the raid zone while still in the base: the base stays current
        {2.5f, L::Raid, {L::Base, L::Raid}},
        {10, L::Unset, {L::Base, L::Raid, L::Unset}},
    };
    for (const Step& s : walk) {
        SCOPED_TRACE(s.x);
        WalkTo(s.x);
        EXPECT_EQ(PlayerLocator::CurrentLocation(), s.current);
        EXPECT_EQ(raised, s.raisedSoFar);
    }
    EXPECT_EQ(PlayerLocator::CurrentLocationName(), "Unset");
    // A collider of something else is no player.
    engine::SceneObject* raptor = engine::SceneObject::Create("Raptor");
    raptor->AddComponent<engine::SphereCollider>();
    Tick(0.05);
    EXPECT_EQ(raised.size(), 3u);
}

TEST_F(PlayerLocatorTest, OnlyTheZoneThePlayerStandsInTakesItsKindAwayWhenItGoes) {
    WalkTo(6.0f);  // the yard alone
    ASSERT_EQ(PlayerLocator::CurrentLocation(), L::Base);
    ASSERT_EQ(raised, (std::vector<L>{L::Base}));
    // The other base zone, which the player is not in, goes with its scene part: nothing changes.
    engine::Object::Destroy(zones[0]);
    Tick(0.05);
    EXPECT_EQ(PlayerLocator::CurrentLocation(), L::Base);
    EXPECT_EQ(PlayerLocator::EnteredLocations(), (std::vector<L>{L::Base}));
    // The zone the player stands in goes: the player is nowhere.
    engine::Object::Destroy(zones[2]);
    Tick(0.05);
    EXPECT_EQ(PlayerLocator::CurrentLocation(), L::Unset);
    EXPECT_EQ(raised, (std::vector<L>{L::Base, L::Unset}));
}

}  // namespace
}  // namespace vexa::test
