// A stationary gunner looks along its rotating part, idles on its own layer, and at its death swaps its objects and
// blows its destructible pieces away from the authored point, or from the killer when none is set.
#include "game/actors/turrets/StationaryAgentGunner.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/FractureBody.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/targets/AttackInfo.h"
#include "tests/game/actors/agents/AgentFixture.h"

namespace vexa::test {

namespace {

std::string GunnerTemplate(bool customForce) {
    // The text is joined from pieces so that the flag can add one field. Object 6, the blast
    // point, is in the template either way; without the field nothing refers to it, which leaves
    // the killer as the source of the blast. The behavior tree is disabled, so the gunner takes no
    // decisions of its own during a test.
    return std::string(R"({"objects": [{"id": 1, "name": "Gunner", "layer": 8, "components": [
        {"type": "BehaviorTree", "enabled": false, "fields": {"tree": "trees/agents/Idle.json"}},
        {"type": "AnimationPlayer"},
        {"type": "AgentAnimator", "fields": {"_animationPlayer": {"object": 1, "component": "AnimationPlayer"}}},
        {"type": "CapsuleCollider"}, {"type": "LocationFinderModule"},
        {"type": "StationaryAgentGunner", "fields": {"_agentType": "StationaryMachineGunner",
            "_stats": {"asset": "assets/agents/GruntStats.json"},
            "_behaviorTree": {"object": 1, "component": "BehaviorTree"},
            "_agentAnimator": {"object": 1, "component": "AgentAnimator"},
            "_collider": {"object": 1, "component": "CapsuleCollider"},
            "_rotationTransform": {"object": 2},
            "_objectsToDeactivate": [{"object": 3}], "_objectsToActivate": [{"object": 4}],
            "_destructibles": [{"object": 5, "component": "FractureBody"}])") +
           (customForce ? R"(, "_customForceLocation": {"object": 6})" : "") + R"(}}]},
      {"id": 2, "name": "Rotator", "parent": 1, "transform": {"rotation": [0, 90, 0]}},
      {"id": 3, "name": "Gun", "parent": 1},
      {"id": 4, "name": "Wreck", "parent": 1, "active": false},
      {"id": 5, "name": "Crate", "parent": 1, "transform": {"position": [0, 1, 2]},
        "components": [{"type": "FractureBody", "fields": {"fragmentCount": 3}}]},
      {"id": 6, "name": "Blast", "parent": 1, "transform": {"position": [0, 1, 4]}}]})";
}

}  // namespace

class StationaryAgentGunnerTest : public AgentFixture {};

TEST_F(StationaryAgentGunnerTest, ItLooksAlongItsRotatingPart) {
    AIAgent* gunner = MakeFrom("Gunner", GunnerTemplate(false));
    ASSERT_NE(gunner, nullptr);
    // The rotator is authored with a yaw of 90 degrees, which turns forward from (0, 0, 1) to (1,
    // 0, 0). The root itself has no authored rotation, so a dot product near 1 shows that the look
    // direction comes from the rotator.
    EXPECT_NEAR(glm::dot(gunner->GetLookDirection(), engine::Vector3(1, 0, 0)), 1.0f, 1e-5f);
    // Its trees' stationary test holds for it alone.
    EXPECT_TRUE(gunner->IsStationary());
}

TEST_F(StationaryAgentGunnerTest, DeathSwapsItsObjectsAndBlowsItsPiecesAwayFromTheAuthoredPointOrTheKiller) {
    struct Case {
        const char* name;
        // Chooses whether the template names the blast point; blastFrom has to agree with it.
        bool customForce;
        engine::Vector3 blastFrom;  // where the pieces must be pushed away from
    };
    // For a gunner at the origin the crate at z 2 lies between the two sources: the authored point
    // at z 4 pushes its pieces toward -z, the killer at z -3 pushes them toward +z. A blast from
    // the wrong source therefore fails the direction check.
    for (const Case& c : {Case{"authored point", true, {0, 1, 4}}, Case{"killer", false, {0, 1, -3}}}) {
        SCOPED_TRACE(c.name);
        // The two cases use different template text, so each is made under its own name.
        AIAgent* gunner = MakeFrom(c.customForce ? "BlastGunner" : "PlainGunner", GunnerTemplate(c.customForce));
        ASSERT_NE(gunner, nullptr);
        engine::SceneObject* killer = engine::SceneObject::Create("Killer");
        // The killer stands here in both cases, so the first one also shows that an authored point
        // wins over a killer that is present.
        killer->transform().SetPosition(engine::Vector3(0, 1, -3));
        // Damage equal to the current health kills in one hit, and the killer's transform travels
        // with the attack to serve as the blast source.
        gunner->TakeDamage(AttackInfo(gunner->CurrentHealth(), &killer->transform()));

        engine::Transform& root = gunner->transform();
        // Gun is listed in _objectsToDeactivate and starts active; Wreck is listed in
        // _objectsToActivate and starts inactive. Both must have flipped, with no tick after the
        // hit.
        EXPECT_FALSE(root.Find("Gun")->sceneObject().activeSelf());
        EXPECT_TRUE(root.Find("Wreck")->sceneObject().activeSelf());
        auto* crate = root.Find("Crate")->sceneObject().GetComponent<engine::FractureBody>();
        ASSERT_TRUE(crate->demolished());
        // The count is the template's fragmentCount. Asserting it also keeps the loop below from
        // passing on an empty list.
        ASSERT_EQ(crate->fragments().size(), 3u);
        for (const auto& ref : crate->fragments()) {
            // Fragments are held by reference and must resolve to a live body before it is read.
            engine::Rigidbody* piece = ref.Get();
            ASSERT_NE(piece, nullptr);
            // Points from the blast to the piece. For a piece at (0, 1, 2) and a blast at (0, 1,
            // 4) this is (0, 0, -2), so a velocity of (0, 0, -1) gives 2 and passes. A piece at
            // rest gives 0 and fails. The strength of the push is not checked.
            const engine::Vector3 away = piece->position() - c.blastFrom;
            EXPECT_GT(glm::dot(piece->velocity(), away), 0.0f);
        }
    }
}

}  // namespace vexa::test
