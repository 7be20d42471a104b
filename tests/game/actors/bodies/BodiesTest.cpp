// A dead agent falls as a ragdoll knocked away from its killer, drops its props to go back to their pool, and its
// body is hidden after a while, at once when too many lie around, or when the player respawns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "framework/core/PoolSystem.h"
#include "game/actors/bodies/BodyHiderComponent.h"
#include "game/actors/bodies/CarryItem.h"
#include "game/actors/bodies/RagdollAttachmentsComponent.h"
#include "game/actors/bodies/RagdollComponent.h"
#include "game/actors/player/Player.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/remote/Remote.h"
#include "tests/game/actors/agents/AgentFixture.h"

namespace vexa::test {

namespace {

// The grunt's parts with a ragdoll of one spine bone (authored off) and a right hand, a body hider and props.
std::string BodyTemplate(const std::string& attachments = "{}") {
    // The attachments text is spliced in as raw JSON, so it must be a complete object; the default
    // {} gives the agent no props. The spine's body is authored kinematic, without gravity and
    // without collisions, and its collider is disabled, so a test can see each of these switches
    // flip on death. RightHand has no body of its own and sits away from its parent, which makes
    // the position of a prop on it distinguishable from the agent's root.
    return R"({"objects": [{"id": 1, "name": "Body", "layer": 8, "components": [
        {"type": "BehaviorTree", "enabled": false, "fields": {"tree": "trees/agents/Idle.json"}},
        {"type": "AnimationPlayer"},
        {"type": "AgentAnimator", "fields": {"_animationPlayer": {"object": 1, "component": "AnimationPlayer"}}},
        {"type": "CapsuleCollider"},
        {"type": "LocationFinderModule"},
        {"type": "RagdollComponent", "fields": {
            "_rigidBodies": [{"object": 2, "component": "Rigidbody"}],
            "_colliders": [{"object": 2, "component": "SphereCollider"}],
            "_bodyParts": {"Spine": {"object": 2}, "RightHand": {"object": 3}},
            "_spine": {"object": 2, "component": "Rigidbody"}}},
        {"type": "RagdollAttachmentsComponent", "fields": {
            "_attachments": )" +
           attachments + R"(, "_ragdoll": {"object": 1, "component": "RagdollComponent"}}},
        {"type": "BodyHiderComponent"},
        {"type": "HumanAgent", "fields": {
            "_agentType": "HumanAxe",
            "_stats": {"asset": "assets/agents/GruntStats.json"},
            "_behaviorTree": {"object": 1, "component": "BehaviorTree"},
            "_agentAnimator": {"object": 1, "component": "AgentAnimator"},
            "_collider": {"object": 1, "component": "CapsuleCollider"}}}]},
      {"id": 2, "name": "Spine", "parent": 1, "components": [
        {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false, "detectCollisions": false}},
        {"type": "SphereCollider", "enabled": false}]},
      {"id": 3, "name": "RightHand", "parent": 2, "transform": {"position": [0.5, 1, 0]}}
    ]})";
}

// The body is authored without isKinematic, so a kinematic axe in the hand is the work of
// attaching it, not of the template.
constexpr const char* kAxe = R"({"objects": [{"id": 1, "name": "Axe", "components": [
    {"type": "Rigidbody"}, {"type": "SphereCollider", "fields": {"radius": 0.1}},
    {"type": "CarryItem", "fields": {"_bodyPart": "RightHand", "_rb": {"object": 1, "component": "Rigidbody"}}}]}]})";

// Looks the bone up through the ragdoll's own part map. Nothing is checked for null, so the agent
// has to come from BodyTemplate, which fills in both the map and the body.
engine::Rigidbody* Spine(AIAgent& agent) {
    return agent.GetComponent<RagdollComponent>()
        ->GetBodyPart(RagdollComponent::BodyPart::Spine)
        ->sceneObject()
        .GetComponent<engine::Rigidbody>();
}

}  // namespace

class BodiesTest : public AgentFixture {
protected:
    void SetUp() override {
        AgentFixture::SetUp();
        // The pool system must be in the services before a body with props is made, and the tests
        // compare the parent of returned props with this object's transform.
        services->pools = engine::SceneObject::Create("Pools")->AddComponent<PoolSystem>();
        // Attachments name the axe by this path, so the file has to exist before an agent that
        // carries one is made.
        Write("templates/Axe.json", kAxe);
    }

    AIAgent* MakeBody(engine::Vector3 position = engine::Vector3(0.0f), const std::string& attachments = "{}") {
        return MakeFrom("Body", BodyTemplate(attachments), position);
    }

    static void KillFrom(AIAgent& agent, engine::Transform* killer) {
        agent.TakeDamage(AttackInfo(agent.CurrentHealth(), killer));
    }
};

// Checks every switch on both sides of the death, because a ragdoll that was active from the start
// would pass the second half alone.
TEST_F(BodiesTest, TheRagdollIsOffWhileAliveAndTakesOverFromTheAnimationOnDeath) {
    AIAgent* agent = MakeBody();
    ASSERT_NE(agent, nullptr);
    engine::Rigidbody* spine = Spine(*agent);
    auto* collider = spine->sceneObject().GetComponent<engine::SphereCollider>();
    EXPECT_TRUE(spine->isKinematic());
    EXPECT_FALSE(collider->enabled());

    Kill(*agent);
    EXPECT_FALSE(spine->isKinematic());
    EXPECT_TRUE(spine->useGravity());
    EXPECT_TRUE(spine->detectCollisions());
    EXPECT_TRUE(collider->enabled());
    // The animation has to stop as well, or it would go on posing the bones that physics now
    // moves.
    EXPECT_FALSE(agent->GetComponent<engine::AnimationPlayer>()->enabled());
}

TEST_F(BodiesTest, TheSpineIsPushedStraightAwayFromTheKillerAndNotAtAllWithoutOne) {
    struct Case {
        const char* name;
        engine::Vector3 killerAt;
        bool killerGone;
        bool pushed;
    };
    // The victim stands at (0, 1, 5) in each case. A killer at (3, 1, 5) gives the difference (-3,
    // 0, 0), so the push must point along (-1, 0, 0). On the same point the difference is zero and
    // has no direction; normalizing it would give NaN velocities, hence no push is expected.
    const std::vector<Case> cases = {
        {"three units away and below", engine::Vector3(3.0f, 1.0f, 5.0f), false, true},
        {"on the same point", engine::Vector3(0.0f, 1.0f, 5.0f), false, false},
        {"destroyed before the blow landed", engine::Vector3(3.0f, 1.0f, 5.0f), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AIAgent* agent = MakeBody(engine::Vector3(0.0f, 1.0f, 5.0f));
        ASSERT_NE(agent, nullptr);
        engine::SceneObject* killer = engine::SceneObject::Create("Killer");
        killer->transform().SetPosition(c.killerAt);
        // The blow is built while the killer still exists. In the last case the killer is
        // destroyed before the damage lands, so the blow then refers to a transform that is gone.
        const AttackInfo blow(agent->CurrentHealth(), &killer->transform());
        if (c.killerGone) {
            engine::Object::Destroy(killer);
            Tick();
        }
        agent->TakeDamage(blow);
        // No frame runs between the blow and this read, so the velocity is the push alone, without
        // any gravity in it.
        const engine::Vector3 v = Spine(*agent)->velocity();
        if (!c.pushed) {
            EXPECT_EQ(v, engine::Vector3(0.0f));
            continue;
        }
        const float strength = glm::length(v);
        // The strength may fall anywhere from 350 up to, but not including, 650, so the test
        // checks a range and not one value.
        EXPECT_GE(strength, 350.0f);
        EXPECT_LT(strength, 650.0f);
        const engine::Vector3 away = glm::normalize(engine::Vector3(0.0f, 1.0f, 5.0f) - c.killerAt);
        // Both vectors have length 1, so their dot product is 1 when they point the same way; a
        // sideways part would lower it.
        EXPECT_NEAR(glm::dot(v / strength, away), 1.0f, 1e-5f);
    }
}

TEST_F(BodiesTest, APropHangsOnItsBoneAndIsDroppedWithAPopThenPooledFiveRealSecondsLaterEvenWhenPaused) {
    AIAgent* agent = MakeBody(engine::Vector3(0.0f), R"({"RightHand": {"template": "templates/Axe.json"}})");
    ASSERT_NE(agent, nullptr);
    auto* attachments = agent->GetComponent<RagdollAttachmentsComponent>();
    CarryItem* axe = attachments->ItemOn(RagdollComponent::BodyPart::RightHand);
    ASSERT_NE(axe, nullptr);
    engine::Transform* hand =
        agent->GetComponent<RagdollComponent>()->GetBodyPart(RagdollComponent::BodyPart::RightHand);
    EXPECT_EQ(axe->transform().parent(), hand);
    EXPECT_EQ(axe->transform().position(), hand->position());
    // While held, the axe must be kinematic, or gravity would pull it off the hand.
    EXPECT_TRUE(axe->Rigidbody()->isKinematic());

    // A loose body dropped with it shows what gravity alone does over the step.
    engine::SceneObject* stone = engine::SceneObject::Create("Stone");
    // Twenty units to the side keeps the stone clear of the falling body and the axe, so no
    // contact disturbs the comparison.
    stone->transform().SetPosition(engine::Vector3(20.0f, 0.0f, 0.0f));
    auto* falling = stone->AddComponent<engine::Rigidbody>();
    Kill(*agent);
    EXPECT_EQ(axe->transform().parent(), nullptr);
    // Letting go of the parent must keep the world position; if the local one were kept, the axe
    // would jump towards the origin.
    EXPECT_EQ(axe->transform().position(), hand->position());
    EXPECT_FALSE(axe->Rigidbody()->isKinematic());
    Tick(engine::Time::fixedDeltaTime());
    // Axe and stone go through the same physics step, so gravity adds the same to both. A higher
    // vertical speed of the axe can then come from nothing but its upward pop.
    EXPECT_GT(axe->Rigidbody()->velocity().y, falling->velocity().y);
    EXPECT_LT(falling->velocity().y, 0.0f);
    EXPECT_EQ(attachments->ItemOn(RagdollComponent::BodyPart::RightHand), nullptr);

    // With a time scale of 0 game time stands still, so a return to the pool from here on proves
    // that the delay counts real time.
    engine::Time::SetTimeScale(0.0f);
    // 19 frames of 0.25 s make 4.75 s, just short of the five seconds; two more make 5.25 s, just
    // past them.
    Frames(19, 0.25);
    EXPECT_TRUE(axe->sceneObject().activeSelf());
    Frames(2, 0.25);
    EXPECT_FALSE(axe->sceneObject().activeSelf());
    EXPECT_EQ(axe->transform().parent(), &services->pools->transform());
}

TEST_F(BodiesTest, ASecondPropOnTheSamePartSendsTheFirstBackToItsPoolInsteadOfLeavingItOnTheBone) {
    AIAgent* agent = MakeBody(engine::Vector3(0.0f), R"({"RightHand": {"template": "templates/Axe.json"}})");
    ASSERT_NE(agent, nullptr);
    auto* attachments = agent->GetComponent<RagdollAttachmentsComponent>();
    CarryItem* first = attachments->ItemOn(RagdollComponent::BodyPart::RightHand);
    ASSERT_NE(first, nullptr);
    auto axe = engine::Assets::LoadTemplate("templates/Axe.json");
    ASSERT_TRUE(axe) << axe.error().message;

    attachments->AttachItem(RagdollComponent::BodyPart::RightHand, *axe);
    CarryItem* second = attachments->ItemOn(RagdollComponent::BodyPart::RightHand);
    ASSERT_NE(second, nullptr);
    // The second axe must be another instance. If the first went back early and were handed out
    // again, both pointers would be equal and the checks below would fail.
    EXPECT_NE(second, first);
    // Being back in the pool shows in two ways: the object is inactive, and it hangs under the
    // pool system and no longer under the bone.
    EXPECT_FALSE(first->sceneObject().activeSelf());
    EXPECT_EQ(first->transform().parent(), &services->pools->transform());
}

TEST_F(BodiesTest, BeyondTheRemoteLimitTheOldestBodyIsHiddenAtOnceAndTheOthersKeepTheirTimers) {
    // Four bodies against a limit of three make exactly one too many, so a single body has to go
    // early.
    Remote::Config().maxBodies = 3;
    engine::SceneObject* camp = engine::SceneObject::Create("Camp");
    std::vector<AIAgent*> agents;
    for (int i = 0; i < 4; ++i) {
        AIAgent* agent = MakeBody(engine::Vector3(static_cast<float>(i), 0.0f, 0.0f));
        ASSERT_NE(agent, nullptr);
        // The common parent is there to be left: the check after the deaths expects a dead body to
        // have no parent.
        agent->transform().SetParent(&camp->transform());
        agents.push_back(agent);
    }
    for (int i = 0; i < 3; ++i)
        Kill(*agents[i]);
    EXPECT_EQ(BodyHiderComponent::Bodies().size(), 3u);
    EXPECT_EQ(agents[0]->transform().parent(), nullptr);
    // Four frames of 0.25 s let one second pass before the fourth death, so the older timers
    // differ from a fresh one.
    Frames(4, 0.25);

    Kill(*agents[3]);
    EXPECT_FALSE(agents[0]->sceneObject().activeSelf());
    ASSERT_EQ(BodyHiderComponent::Bodies().size(), 3u);
    // The list runs from newest to oldest. After the deaths of 0, 1 and 2 it holds 2, 1, 0; the
    // death of 3 puts 3 in front and drops 0 from the back, leaving 3, 2, 1.
    EXPECT_EQ(BodyHiderComponent::Bodies()[0].Get(), agents[3]->GetComponent<BodyHiderComponent>());
    EXPECT_EQ(BodyHiderComponent::Bodies()[2].Get(), agents[1]->GetComponent<BodyHiderComponent>());
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(agents[i]->sceneObject().activeSelf()) << i;
    // A body waits 80 seconds. One has passed since this agent died, and hiding the oldest body
    // must not have reset the count, so 79 are left.
    EXPECT_NEAR(agents[1]->GetComponent<BodyHiderComponent>()->Timer(), 79.0f, 1e-3f);

    // The Ref turns null when the agent is destroyed, while the raw pointer in the vector would
    // dangle. It has to be taken while the agent still exists.
    engine::Ref<AIAgent> first(agents[0]);
    Frames(5, 0.25);
    EXPECT_EQ(first.Get(), nullptr);  // destroyed a second after it was hidden
}

TEST_F(BodiesTest, ABodyIsHiddenWhenItsTimerRunsOutAndEveryWaitingBodyWhenThePlayerRespawns) {
    AIAgent* early = MakeBody();
    ASSERT_NE(early, nullptr);
    Kill(*early);
    // 4 * 79 frames of 0.25 s are 79 seconds, one short of the limit. The five frames further down
    // add 1.25 s, so the early body reaches 80.25 s while the late one has waited just 1.25 s.
    Frames(4 * 79, 0.25);
    EXPECT_TRUE(early->sceneObject().activeSelf());
    AIAgent* late = MakeBody();
    ASSERT_NE(late, nullptr);
    Kill(*late);
    Frames(5, 0.25);
    EXPECT_FALSE(early->sceneObject().activeSelf());
    EXPECT_TRUE(late->sceneObject().activeSelf());

    AIAgent* alive = MakeBody();
    ASSERT_NE(alive, nullptr);
    AIAgent* another = MakeBody();
    // This body has waited no time at all when the player respawns, so the respawn must hide
    // bodies whatever their timers say.
    Kill(*another);
    Player::Respawned.Raise();
    EXPECT_FALSE(late->sceneObject().activeSelf());
    EXPECT_FALSE(another->sceneObject().activeSelf());
    // The living agent was never put on the list of bodies, so clearing that list must leave it
    // active.
    EXPECT_TRUE(alive->sceneObject().activeSelf());
    EXPECT_TRUE(BodyHiderComponent::Bodies().empty());
}

}  // namespace vexa::test
