// The spells: a pooled cast that ends after its time, the trigger area hurting once per cast or at an interval, the
// cone sweep, the stage events on the caster and the wave spawned around the spell.
#include "game/actors/spells/Spell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/content/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/spells/AreaSpell.h"
#include "game/actors/spells/ConeAreaSpell.h"
#include "game/actors/spells/EventSpell.h"
#include "game/actors/spells/SpellCastEvent.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/config/GameResources.h"
#include "tests/game/actors/areas/AreaTesting.h"

namespace vexa::test {

// Counts the calls a caster's spell-cast events make, by stage.
class CastCounter : public engine::Component {
public:
    // Stages in the order the calls came, so one comparison shows both which events fired and how
    // often.
    std::vector<int> calls;
    void Note(float stage) { calls.push_back(static_cast<int>(stage)); }
    // Exposes Note by name, which is how the "method" entry of a template's _onSpellCast list
    // finds it.
    static void Reflect(engine::TypeBuilder<CastCounter>& t) { t.Method("Note", &CastCounter::Note); }
};

namespace {

// Registers the type during static initialisation, before a test loads a template that names
// "CastCounter".
const engine::TypeRegistrar<CastCounter> counterRegistrar("CastCounter");

class SpellTest : public AreaFixture {
protected:
    // A layer mask, not a layer number: the single bit of the enemy layer. A body on layer 6 falls
    // outside it.
    static constexpr int kEnemies = 1 << kEnemyLayer;
    // A power of two, so sums of frames are exact: 4 make 0.5 and 16 make 2. A step such as 0.1
    // would round, and the tests that count frames could be off by one.
    static constexpr double kFrame = 0.125;

    // Writes the spell templates first, then the database that refers to them. The caster stands
    // at z = -3, outside the unit areas cast at the origin.
    void SetUp() override {
        AreaFixture::SetUp();
        // Names no _damageType, which leaves the area at the kind that hits a target once per
        // cast.
        Write("templates/Slam.json", R"({"objects": [{"id": 1, "name": "Slam", "components": [
            {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 1}},
            {"type": "AreaSpell", "fields": {"_duration": 2}}]}]})");
        Write("templates/Poison.json", R"({"objects": [{"id": 1, "name": "Poison", "components": [
            {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 1}},
            {"type": "AreaSpell", "fields": {"_duration": 10, "_damageType": "DamageOverTime",
                "_damageInterval": 0.5}}]}]})");
        Write("templates/Venom.json", R"({"objects": [{"id": 1, "name": "Venom", "components": [
            {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 1}},
            {"type": "AreaSpell", "fields": {"_duration": 10, "_damageType": "DamageOverTime",
                "_damageInterval": 0.5, "_applyPoisonDamage": true, "_poisonDuration": 5}}]}]})");
        // Has no collider. The angle is measured to either side of forward, so 45 takes in 30 and
        // -30 degrees but not 50.
        Write("templates/Sweep.json", R"({"objects": [{"id": 1, "name": "Sweep", "components": [
            {"type": "ConeAreaSpell", "fields": {"_radius": 5, "_angleThreshold": 45}}]}]})");
        Write("templates/Stage.json", R"({"objects": [{"id": 1, "name": "Stage", "components": [
            {"type": "EventSpell", "fields": {"_eventStage": 2}}]}]})");
        // PoisonStaffSweep is mapped to the Venom sphere and not to a cone, so a cast of that type
        // yields an AreaSpell. Types left out here, such as TractorDrift, have no template.
        UseSpells(R"("StaffSlam": {"template": "templates/Slam.json"},
            "PoisonStaffSlam": {"template": "templates/Poison.json"}, "StaffSweep": {"template": "templates/Sweep.json"},
            "PoisonStaffSweep": {"template": "templates/Venom.json"},
            "ShamanStageEvent": {"template": "templates/Stage.json"})");
        caster = engine::SceneObject::Create("Caster");
        caster->transform().SetPosition(engine::Vector3(0, 0, -3));
    }

    // Game resources whose templates database holds the spell entries.
    void UseSpells(const std::string& spells) {
        // Two files are written because the resources refer to the templates database by its path;
        // both names are built from this one so that the reference holds.
        const std::string name = "resources";
        Write("assets/" + name + "_templates.json",
              R"({"type": "TemplatesDatabase", "fields": {"_spells": {)" + spells + "}}}");
        Write("assets/" + name + ".json",
              R"({"type": "GameResources", "fields": {"_templatesDatabase": {"asset": "assets/)" + name +
                  R"(_templates.json"}}})");
        auto resources = engine::Assets::Load<GameResources>("assets/" + name + ".json");
        ASSERT_TRUE(resources) << resources.error().message;
        services->resources = *resources;
    }

    // Creates and arms a spell in the order the code needs, Create and then Init. The hit is 10,
    // so a fresh target of 100 drops to 90. Returns null if there is no template, which callers
    // check before going on.
    Spell* Cast(Spell::Type type, engine::Vector3 at = engine::Vector3(0), engine::Vector3 forward = {0, 0, 1}) {
        Spell* spell = Spell::Create(type, at, forward);
        if (spell != nullptr) spell->Init(AttackInfo(10, &caster->transform()), {kEnemies});
        return spell;
    }

    engine::SceneObject* caster = nullptr;
};

TEST_F(SpellTest, ASpellEndsAfterItsDurationAndItsPoolHandsItOutAgain) {
    Spell* spell = Cast(Spell::Type::StaffSlam);
    ASSERT_NE(spell, nullptr);
    int finished = 0;
    spell->FinishedCallback.Add(this, [&finished] { ++finished; });
    // 16 x 0.125 s is exactly the duration of 2 s. The spell is still active then and ends on the
    // 17th frame, when its time has passed the limit.
    Frames(16, kFrame);  // 2 s
    EXPECT_TRUE(spell->sceneObject().activeSelf());
    Frames(1, kFrame);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(spell->sceneObject().activeSelf());
    // The same pointer shows that the pool reused the ended object instead of building another.
    EXPECT_EQ(Cast(Spell::Type::StaffSlam), spell);
}

// TractorDrift has no entry in the database. Create must give null and log exactly one error,
// which carries the number of the type.
TEST_F(SpellTest, AKindWithoutATemplateIsAnErrorNamingTheKindAndNoSpell) {
    EXPECT_EQ(Spell::Create(Spell::Type::TractorDrift, engine::Vector3(0), {0, 0, 1}), nullptr);
    const auto errors = Logged(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("kind 10"), std::string::npos) << errors[0];
}

TEST_F(SpellTest, AOneTimeAreaHitsATargetOncePerCastThoughItWalksOutAndBackIn) {
    TestTarget* target = Body(engine::Vector3(0, 0, 0));
    // Stands inside the area too, but on layer 6, so it shows that the mask keeps it unhurt.
    TestTarget* friendly = Body(engine::Vector3(0.3f, 0, 0), {{0, 0, 0}}, 6);
    ASSERT_NE(Cast(Spell::Type::StaffSlam), nullptr);
    Frames(2, kFrame);
    EXPECT_EQ(target->CurrentHealth(), 90);
    // z = 5 is well outside the radius of 1. The whole walk takes 8 frames, 1 s, so the spell is
    // still running when the target returns, and the unchanged 90 isn't due to its having ended.
    target->transform().SetPosition(engine::Vector3(0, 0, 5));
    Frames(2, kFrame);
    target->transform().SetPosition(engine::Vector3(0, 0, 0));
    Frames(4, kFrame);
    EXPECT_EQ(target->CurrentHealth(), 90);
    EXPECT_EQ(friendly->CurrentHealth(), 100);
}

// An area pairs only with the layers it takes; one handed out again by its pool takes those of its new cast.
TEST_F(SpellTest, ASpellFromThePoolTakesTheLayersOfItsNewCast) {
    TestTarget* friendly = Body(engine::Vector3(0, 0, 0), {{0, 0, 0}}, 6);
    Spell* first = Cast(Spell::Type::StaffSlam);
    ASSERT_NE(first, nullptr);
    Frames(17, kFrame);
    ASSERT_FALSE(first->sceneObject().activeSelf());
    EXPECT_EQ(friendly->CurrentHealth(), 100);
    // Create and Init are called apart here because Cast would pass the enemy mask again. The
    // second Init replaces it with layer 6, and the body spared by the first cast is now hit.
    Spell* again = Spell::Create(Spell::Type::StaffSlam, engine::Vector3(0), {0, 0, 1});
    ASSERT_EQ(again, first);
    again->Init(AttackInfo(10, &caster->transform()), {1 << 6});
    Frames(2, kFrame);
    EXPECT_EQ(friendly->CurrentHealth(), 90);
}

TEST_F(SpellTest, AnIntervalAreaCommitsTheFrameAfterItsTimerPassesTheIntervalAndRestartsFromZero) {
    TestTarget* target = Body(engine::Vector3(0, 0, 0));
    ASSERT_NE(Cast(Spell::Type::PoisonStaffSlam), nullptr);
    std::vector<int> hitFrames;
    int health = target->CurrentHealth();
    // Fifteen frames cover three rounds. A timer that also counted the committing frame would hit
    // on 5, 9 and 13 instead.
    for (int frame = 1; frame <= 15; ++frame) {
        Tick(kFrame);
        if (target->CurrentHealth() != health) hitFrames.push_back(frame);
        health = target->CurrentHealth();
    }
    // Four frames of 0.125 s bring the timer to 0.5; the fifth commits and zeroes it.
    EXPECT_EQ(hitFrames, (std::vector<int>{5, 10, 15}));
}

TEST_F(SpellTest, AOneTimeAreaHitsATargetWithTwoCollidersInsideOnce) {
    // Both colliders lie within the radius of 1, so the area meets the same target twice. Counting
    // colliders would give 80 and a count of 2.
    TestTarget* target = Body(engine::Vector3(0, 0, 0), {{0, 0, 0}, {0, 0, 0.5f}});
    Spell* spell = Cast(Spell::Type::StaffSlam);
    ASSERT_NE(spell, nullptr);
    Frames(2, kFrame);
    EXPECT_EQ(target->CurrentHealth(), 90);
    EXPECT_EQ(static_cast<AreaSpell*>(spell)->TargetCount(), 1);
}

TEST_F(SpellTest, AnIntervalAreaCountsATargetOnceUntilItsLastColliderLeaves) {
    // Both spheres touch the area; moved to z = 1 only the first does.
    TestTarget* target = Body(engine::Vector3(0, 0, 0), {{0, 0, 0}, {0, 0, 1.2f}});
    auto* spell = static_cast<AreaSpell*>(Cast(Spell::Type::PoisonStaffSlam));
    ASSERT_NE(spell, nullptr);
    // The fifth frame brings the first commit, 100 to 90.
    Frames(5, kFrame);
    EXPECT_EQ(target->CurrentHealth(), 90);
    EXPECT_EQ(spell->TargetCount(), 1);

    target->transform().SetPosition(engine::Vector3(0, 0, 1));
    // One collider has left and the other remains, so the target is still held and the commit on
    // the tenth frame takes it to 80.
    Frames(5, kFrame);
    EXPECT_EQ(target->CurrentHealth(), 80);

    target->transform().SetPosition(engine::Vector3(0, 0, 6));
    // Ten frames would bring two more commits if the target were still held.
    Frames(10, kFrame);
    EXPECT_EQ(target->CurrentHealth(), 80);
    EXPECT_EQ(spell->TargetCount(), 0);
}

TEST_F(SpellTest, APoisoningAreaStartsThePoisonDelayAgainWhenATargetComesBack) {
    TestTarget* target = Body(engine::Vector3(0, 0, 0));
    ASSERT_NE(Cast(Spell::Type::PoisonStaffSweep), nullptr);
    Frames(6, kFrame);  // 0.75 s inside
    target->transform().SetPosition(engine::Vector3(0, 0, 5));
    // This one frame outside lets the area notice that the target left; without it the two stays
    // would be a single one.
    Tick(kFrame);
    target->transform().SetPosition(engine::Vector3(0, 0, 0));
    Frames(6, kFrame);  // 0.75 s again: more than the delay in all, never in one stay
    EXPECT_FALSE(target->IsPoisoned());
    // The second stay is now 9 frames, 1.125 s, long enough for the poison to start.
    Frames(3, kFrame);
    EXPECT_TRUE(target->IsPoisoned());
}

TEST_F(SpellTest, AnAreaForgetsATargetDestroyedOrKilledInsideAndGoesOnHittingTheOthers) {
    // Both kinds must drop lost targets, though only the interval kind shows it by further hits.
    for (Spell::Type type : {Spell::Type::StaffSlam, Spell::Type::PoisonStaffSlam}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Each kind on a spot of its own, away from the other's area.
        const engine::Vector3 at(10.0f * static_cast<float>(type), 0, 0);
        TestTarget* destroyed = Body(at);
        TestTarget* killed = Body(at + engine::Vector3(0.2f, 0, 0));
        TestTarget* stays = Body(at + engine::Vector3(-0.2f, 0, 0));
        auto* spell = static_cast<AreaSpell*>(Cast(type, at));
        ASSERT_NE(spell, nullptr);
        Tick(kFrame);
        EXPECT_EQ(spell->TargetCount(), 3);
        // Taken after the area has begun to listen, so the count includes the area's own listener.
        const int listeners = killed->Died.Count();
        engine::Object::Destroy(&destroyed->sceneObject());
        // Kills at once with no attacker. The area must drop its listener during the death itself,
        // since the count is checked before the next frame.
        killed->TakeDamage(AttackInfo(100, nullptr));
        EXPECT_EQ(killed->Died.Count(), listeners - 1);
        Tick(kFrame);
        EXPECT_EQ(spell->TargetCount(), 1);
        // Read after the entering hit, so a later drop can come only from an interval commit.
        const int health = stays->CurrentHealth();
        Frames(10, kFrame);
        // The interval kind hits who is left; the one-time kind hit everyone once, on entering.
        EXPECT_EQ(stays->CurrentHealth() < health, type == Spell::Type::PoisonStaffSlam);
    }
}

TEST_F(SpellTest, AnAreaBackInItsPoolNoLongerListensForTheDeathsOfTheTargetsItHeld) {
    TestTarget* target = Body(engine::Vector3(0, 0, 0));
    // Counted before the cast, as the baseline to which the count must return.
    const int listeners = target->Died.Count();
    ASSERT_NE(Cast(Spell::Type::StaffSlam), nullptr);
    Frames(2, kFrame);
    EXPECT_EQ(target->Died.Count(), listeners + 1);
    Frames(16, kFrame);  // ends, back in the pool
    EXPECT_EQ(target->Died.Count(), listeners);
    // The death comes after the spell has ended. The target has 90 left, and a hit of 100 stops at
    // 0 rather than going below.
    target->TakeDamage(AttackInfo(100, nullptr));
    EXPECT_EQ(target->CurrentHealth(), 0);
}

TEST_F(SpellTest, ASweepHitsLiveTargetsWithinItsConeAndRadiusOnce) {
    // One placement around the spell: the angle from +z, the distance, the layer and the state
    // before the sweep. The hit flag matters only for live targets, as a dead one is expected at 0
    // either way.
    struct Case {
        float degrees;
        float distance;
        int layer;
        bool alive;
        bool hit;
    };
    const Case cases[] = {
        {0, 3, kEnemyLayer, true, true},    {30, 3, kEnemyLayer, true, true},  {50, 3, kEnemyLayer, true, false},
        {0, 6, kEnemyLayer, true, false},   {-30, 2, kEnemyLayer, true, true}, {0, 2, 6, true, false},
        {10, 2, kEnemyLayer, false, false},
    };
    std::vector<TestTarget*> targets;
    for (const Case& c : cases) {
        // Turns the angle into a point on the ground: 30 degrees at distance 3 gives about (1.5,
        // 0, 2.6).
        const float r = glm::radians(c.degrees);
        // Two colliders each: one target, one hit.
        TestTarget* t =
            Body(engine::Vector3(std::sin(r), 0, std::cos(r)) * c.distance, {{0, 0, 0}, {0, 0.2f, 0}}, c.layer);
        t->CollectComponents();
        if (!c.alive) t->TakeDamage(AttackInfo(100, nullptr));
        targets.push_back(t);
    }
    // A collider with no target in reach is passed over.
    engine::SceneObject* rock = engine::SceneObject::Create("Rock");
    rock->SetLayer(kEnemyLayer);
    rock->AddComponent<engine::SphereCollider>();
    Tick(kFrame);
    // No frame passes between the cast and the checks, so the sweep has to strike within Init.
    ASSERT_NE(Cast(Spell::Type::StaffSweep), nullptr);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const int expected = cases[i].alive ? (cases[i].hit ? 90 : 100) : 0;
        EXPECT_EQ(targets[i]->CurrentHealth(), expected) << "case " << i;
    }
}

TEST_F(SpellTest, AnEventSpellFiresOnlyTheCastersEventsOfItsStage) {
    // A caster with events of stages 1 and 2.
    Write("templates/Shaman.json", R"({"objects": [{"id": 1, "name": "Shaman", "components": [
        {"type": "CastCounter"},
        {"type": "SpellCastEvent", "fields": {"_stage": 1, "_onSpellCast": [
            {"object": 1, "component": "CastCounter", "method": "Note", "arg": 1}]}},
        {"type": "SpellCastEvent", "fields": {"_stage": 2, "_onSpellCast": [
            {"object": 1, "component": "CastCounter", "method": "Note", "arg": 2}]}}]}]})");
    auto loaded = engine::Assets::LoadTemplate("templates/Shaman.json");
    ASSERT_TRUE(loaded) << loaded.error().message;
    engine::SceneObject* shaman = engine::Instantiate(**loaded);
    ASSERT_NE(shaman, nullptr);
    // Cast isn't used because it would name the fixture's caster. The spell finds the events
    // through the transform in its AttackInfo, which must be the shaman's.
    Spell* spell = Spell::Create(Spell::Type::ShamanStageEvent, engine::Vector3(0), {0, 0, 1});
    ASSERT_NE(spell, nullptr);
    spell->Init(AttackInfo(0, &shaman->transform()), {kEnemies});
    // Exactly one 2: the stage 1 event stayed silent, and the other fired once, within Init.
    EXPECT_EQ(shaman->GetComponent<CastCounter>()->calls, (std::vector<int>{2}));
}

}  // namespace
}  // namespace vexa::test
