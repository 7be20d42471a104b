/*
 * Tests how a breakable answers hits that it survives, dies from or refuses, and how one destroyed
 * earlier starts out. Each test begins from a scene loaded from JSON, whose crate, visual,
 * fracture body and path-finding system are looked up by their place in the hierarchy. Hits go in
 * through TakeDamage, and the results are read from the event log, the recorded sounds, the scale
 * of the visual and the damage numbers. Most reactions happen within the call, so they are checked
 * without running a frame.
 */
#include "game/actors/targets/DestructibleTarget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nav/Pathfinder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FractureBody.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/utils/Colors.h"
#include "tests/game/actors/targets/TargetFixture.h"

namespace vexa::test {

// A breakable as the tests author it: its health, whether hits may take it and whether it was destroyed before (it
// then starts without health, as a saved breakable does).
class TestDestructible : public DestructibleTarget {
public:
    int maxHealth = 30;
    bool canBeDamaged = true;
    bool destroyed = false;

    int MaxHealth() const override { return maxHealth; }
    // The flag can only forbid damage; when it is true, the base class still decides.
    bool CanBeDamaged() const override { return canBeDamaged && DestructibleTarget::CanBeDamaged(); }
    // The flag can only add to the base answer, so a breakable that loses its health in play still
    // counts as destroyed.
    bool IsDestroyed() const override { return destroyed || DestructibleTarget::IsDestroyed(); }
    void InitHealth() override {
        // The base must set the health first, as the line below takes all of it away: 30 - 30
        // leaves 0. In the other order the base would fill it again.
        DestructibleTarget::InitHealth();
        if (destroyed) ModifyHealth(-MaxHealth());
    }

    // Lets the scene author these fields next to those of the base, such as _collider and
    // _destructibles.
    static void Reflect(engine::TypeBuilder<TestDestructible>& t) {
        t.Base<DestructibleTarget>()
            .Field("maxHealth", &TestDestructible::maxHealth)
            .Field("canBeDamaged", &TestDestructible::canBeDamaged)
            .Field("destroyed", &TestDestructible::destroyed);
    }
};

namespace {

const engine::TypeRegistrar<TestDestructible> registrar("TestDestructible");

// A crate with its squashable visual and a fracture body of three fragments, on an active path-finding system; a
// second crate authored as destroyed in an earlier session; the player standing beside them.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Crate", "transform": {"position": [0, 0, 0]}, "components": [
        {"type": "BoxCollider", "fields": {"size": {"x": 2, "y": 2, "z": 2}}},
        {"type": "TestDestructible", "fields": {"maxHealth": 30,
            "_collider": {"object": 1, "component": "BoxCollider"},
            "_animatableObject": {"object": 2, "component": "Transform"},
            "_destructibles": [{"object": 3, "component": "FractureBody"}],
            "_hitSfx": {"asset": "sounds/hit.json"}, "_destroySfx": {"asset": "sounds/destroy.json"}}}]},
    {"id": 2, "name": "Visual", "parent": 1},
    {"id": 3, "name": "Fracture", "parent": 1, "components": [{"type": "FractureBody", "fields": {"fragmentCount": 3}}]},
    {"id": 4, "name": "Rock", "components": [
        {"type": "TestDestructible", "fields": {"maxHealth": 30, "destroyed": true}}]},
    {"id": 5, "name": "Pathfinding", "components": [{"type": "Pathfinder"}]},
    {"id": 6, "name": "Player", "transform": {"position": [-4, 0, 0]}}
]})";

class DestructibleTargetTest : public TargetFixture {
protected:
    // The sound files must exist before the scene loads, because the crate refers to them by path.
    void SetUp() override {
        TargetFixture::SetUp();
        Sound("sounds/hit.json", "hit");
        Sound("sounds/destroy.json", "destroy");
        sounds = &RecordSounds();
        auto op = LoadScene("Base", kScene);
        ASSERT_FALSE(op->failed()) << op->error();
        // Only parentless objects are roots, in authored order. Visual and Fracture are children
        // of the crate, so index 1 is the Rock and 3 the Player; adding a root in between shifts
        // these.
        auto roots = op->scene()->GetRootObjects();
        crate = roots[0]->GetComponent<TestDestructible>();
        rock = roots[1]->GetComponent<TestDestructible>();
        pathfinder = roots[2]->GetComponent<engine::Pathfinder>();
        player = &roots[3]->transform();
        visual = crate->transform().GetChild(0);
        fracture = crate->transform().GetChild(1)->sceneObject().GetComponent<engine::FractureBody>();
        Record(*crate);
        // Read after the load, so that updates queued while the scene came up don't count in the
        // tests.
        queuedBefore = pathfinder->queuedGraphUpdates();
    }

    RecordingPlayback* sounds = nullptr;
    TestDestructible* crate = nullptr;
    TestDestructible* rock = nullptr;
    engine::Pathfinder* pathfinder = nullptr;
    engine::Transform* player = nullptr;
    engine::Transform* visual = nullptr;
    engine::FractureBody* fracture = nullptr;
    int queuedBefore = 0;
};

TEST_F(DestructibleTargetTest, ASurvivingHitSquashesTheVisualAndSoundsThenTheVisualSettles) {
    ASSERT_TRUE(crate->IsViableTarget());
    crate->TakeDamage(AttackInfo(10, player));
    EXPECT_EQ(crate->CurrentHealth(), 20);
    // The squash is applied within the hit, before any frame runs: wider by 0.15 and taller by
    // 0.5.
    EXPECT_EQ(visual->localScale(), engine::Vector3(1.15f, 1.5f, 1.15f));
    EXPECT_EQ(sounds->played, std::vector<std::string>{"hit 3D on Crate"});
    Frames(15);  // 0.25 s
    EXPECT_NEAR(visual->localScale().y, 1.0f, 1e-4f);
    // The number is in the breakables' colour.
    ASSERT_EQ(Numbers().size(), 1u);
    EXPECT_EQ(Numbers()[0]->color(), Colors::destructibleDamageColor);
}

TEST_F(DestructibleTargetTest, TheKillingHitDemolishesPushesTheFragmentsAwayFreesTheGraphAndHidesTheObject) {
    // Exactly the crate's full health, so this single hit kills.
    crate->TakeDamage(AttackInfo(30, player));
    EXPECT_EQ(log, (std::vector<std::string>{"HealthChanged -30", "DamageReceived 30", "Died"}));
    EXPECT_EQ(visual->localScale(), engine::Vector3(1.0f));  // no squash
    EXPECT_EQ(sounds->played, std::vector<std::string>{"destroy 3D at 0,0,0"});
    EXPECT_TRUE(fracture->demolished());
    ASSERT_EQ(fracture->fragments().size(), 3u);
    for (const engine::Ref<engine::Rigidbody>& fragment : fracture->fragments()) {
        ASSERT_NE(fragment.Get(), nullptr);
        // The player stands at x = -4 and the crate at 0, so away from the attacker means towards
        // +x.
        EXPECT_GT(fragment->velocity().x, 0.0f);  // away from the player on the left
    }
    EXPECT_FALSE(crate->sceneObject().activeSelf());
    // Once on death and once more as the object is deactivated.
    EXPECT_EQ(pathfinder->queuedGraphUpdates(), queuedBefore + 2);
    // Nothing reaches a destroyed object.
    crate->TakeDamage(AttackInfo(0, player));
    EXPECT_EQ(sounds->played.size(), 1u);
}

TEST_F(DestructibleTargetTest, ARefusedHitOfNoDamageIsReportedAsComingFromTheObjectItself) {
    // Refuses damage while the crate keeps its full health and stays in the scene.
    crate->canBeDamaged = false;
    std::vector<AttackInfo> received;
    crate->DamageReceived.Add(this, [&received](const IAttackInfoProvider& hit) {
        // Copies the values out, since the listener gets only a reference to the hit through its
        // interface.
        received.emplace_back(hit.Damage(), hit.Transform(), hit.DamageMultiplier());
    });
    // Both the player and the multiplier of 3 must be gone from the report, which names the crate
    // and a multiplier of 1.
    crate->TakeDamage(AttackInfo(0, player, 3.0f));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Damage(), 0);
    EXPECT_EQ(received[0].Transform(), &crate->transform());
    EXPECT_EQ(received[0].DamageMultiplier(), 1.0f);
    EXPECT_EQ(crate->CurrentHealth(), 30);
    // The refused hit doesn't make the player the last attacker.
    EXPECT_EQ(crate->GetLastAttacker(), nullptr);
    EXPECT_EQ(visual->localScale(), engine::Vector3(1.15f, 1.5f, 1.15f));
    EXPECT_EQ(sounds->played, std::vector<std::string>{"hit 3D on Crate"});
}

TEST_F(DestructibleTargetTest, ARefusedHitWithDamageOnlySquashesAndSounds) {
    crate->canBeDamaged = false;
    // Unlike a refused hit of 0, one with damage raises no event at all: the log and the numbers
    // stay empty.
    crate->TakeDamage(AttackInfo(500, player));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(crate->CurrentHealth(), 30);
    EXPECT_TRUE(Numbers().empty());
    EXPECT_EQ(visual->localScale(), engine::Vector3(1.15f, 1.5f, 1.15f));
    EXPECT_EQ(sounds->played, std::vector<std::string>{"hit 3D on Crate"});
}

TEST_F(DestructibleTargetTest, AnObjectDestroyedBeforeIsHiddenAndOutOfCombatFromTheStart) {
    EXPECT_FALSE(rock->sceneObject().activeSelf());
    EXPECT_FALSE(rock->IsActive());
    EXPECT_FALSE(rock->IsViableTarget());
}

TEST_F(DestructibleTargetTest, CollectingFindsTheVisualTheFragmentBodiesAndTheCollider) {
    auto* fresh = engine::SceneObject::Create("Barrel");
    engine::SceneObject* v = engine::SceneObject::Create("Visual");
    v->transform().SetParent(&fresh->transform());
    engine::SceneObject* f = engine::SceneObject::Create("Shards");
    // The shards hang below the visual and are inactive, so collecting has to search deeper than
    // direct children and include inactive objects.
    f->transform().SetParent(&v->transform());
    f->AddComponent<engine::FractureBody>()->SetFragmentCount(2);
    f->SetActive(false);
    fresh->AddComponent<engine::BoxCollider>();
    auto* barrel = fresh->AddComponent<TestDestructible>();
    barrel->CollectComponents();
    // 1 of 30 leaves the barrel standing, so the squash shows that the visual was found; the hit
    // of 100 further down then needs the fragment body.
    barrel->TakeDamage(AttackInfo(1, player));
    EXPECT_EQ(v->transform().localScale(), engine::Vector3(1.15f, 1.5f, 1.15f));
    EXPECT_NE(barrel->Collider(), nullptr);
    barrel->TakeDamage(AttackInfo(100, player));
    EXPECT_TRUE(f->GetComponent<engine::FractureBody>()->demolished());
}

}  // namespace
}  // namespace vexa::test
