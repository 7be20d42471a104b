/*
 * Checks the marker components that tell which kinds of attack may work on a target. The scene
 * puts the markers on child objects that stand in for colliders, each pointing at the Target on
 * its parent, so the path under test runs from the found object through its marker to the target.
 * Collect walks that path for one marker class, and further tests read the secondary-weapon flag
 * and a marker whose target has been destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/actors/targets/BurnableTarget.h"
#include "game/actors/targets/ElectrocutableTarget.h"
#include "game/actors/targets/ShootableTarget.h"
#include "game/actors/targets/Target.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

// A crate that burns and can be shot only by the main gun, a pylon that conducts and may be shot by any gun, and a
// rock with no marker at all; each collider object points at its own target.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Crate", "components": [{"type": "Target"}]},
    {"id": 2, "name": "CrateCollider", "parent": 1, "components": [
        {"type": "BurnableTarget", "fields": {"_target": {"object": 1, "component": "Target"}}},
        {"type": "ShootableTarget", "fields": {"_target": {"object": 1, "component": "Target"}}}]},
    {"id": 3, "name": "Pylon", "components": [{"type": "Target"}]},
    {"id": 4, "name": "PylonCollider", "parent": 3, "components": [
        {"type": "ElectrocutableTarget", "fields": {"_target": {"object": 3, "component": "Target"}}},
        {"type": "ShootableTarget", "fields": {"_target": {"object": 3, "component": "Target"},
                                               "_canBeShootBySecondaryWeapons": true}}]},
    {"id": 5, "name": "Rock", "components": [{"type": "Target"}]}
]})";

class TargetMarkersTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        auto op = LoadScene("Markers", kScene);
        ASSERT_FALSE(op->failed()) << op->error();
        auto roots = op->scene()->GetRootObjects();
        // The roots are the three things that hold a Target; the collider objects are children and
        // are reached through GetChild(0).
        ASSERT_EQ(roots.size(), 3u);
        crate = roots[0];
        pylon = roots[1];
        rock = roots[2];
    }
    // What an attack collecting markers of one class over the found colliders ends up working on.
    template <class Marker>
    std::vector<Target*> Collect() {
        std::vector<Target*> found;
        // The fixed order, crate, pylon, rock, is also the order of the result, which the tests
        // compare exactly. The rock has no child, so it is passed itself, and having no marker it
        // adds nothing.
        for (engine::SceneObject* collider :
             {&crate->transform().GetChild(0)->sceneObject(), &pylon->transform().GetChild(0)->sceneObject(), rock})
            if (auto* marker = collider->GetComponent<Marker>()) found.push_back(marker->Target());
        return found;
    }

    engine::SceneObject* crate = nullptr;
    engine::SceneObject* pylon = nullptr;
    engine::SceneObject* rock = nullptr;
};

TEST_F(TargetMarkersTest, AnAttackOnlyChoosesTargetsCarryingItsMarker) {
    Target* crateTarget = crate->GetComponent<Target>();
    Target* pylonTarget = pylon->GetComponent<Target>();
    EXPECT_EQ(Collect<BurnableTarget>(), std::vector<Target*>{crateTarget});
    EXPECT_EQ(Collect<ElectrocutableTarget>(), std::vector<Target*>{pylonTarget});
    EXPECT_EQ(Collect<ShootableTarget>(), (std::vector<Target*>{crateTarget, pylonTarget}));
}

TEST_F(TargetMarkersTest, SecondaryGunsFireOnlyAtShootablesThatAllowIt) {
    auto* crateShootable = crate->transform().GetChild(0)->sceneObject().GetComponent<ShootableTarget>();
    auto* pylonShootable = pylon->transform().GetChild(0)->sceneObject().GetComponent<ShootableTarget>();
    ASSERT_NE(crateShootable, nullptr);
    ASSERT_NE(pylonShootable, nullptr);
    // The crate leaves the field out of its content, so false is the default; the pylon sets it to
    // true.
    EXPECT_FALSE(crateShootable->CanBeShootBySecondaryWeapons());
    EXPECT_TRUE(pylonShootable->CanBeShootBySecondaryWeapons());
}

TEST_F(TargetMarkersTest, AMarkerWhoseTargetIsGoneStandsForNone) {
    auto* burnable = crate->transform().GetChild(0)->sceneObject().GetComponent<BurnableTarget>();
    // Destroys the Target component alone. The crate and its child stay, so the burnable pointer
    // taken above is still valid and can be asked for its target a frame later.
    engine::Object::Destroy(crate->GetComponent<Target>());
    Tick();
    EXPECT_EQ(burnable->Target(), nullptr);
}

}  // namespace
}  // namespace vexa::test
