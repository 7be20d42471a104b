// Agents made by type and by template wake in place with their tree, registration, modules, parts and health; they
// follow their target by reference, die and are revived, and report what their authors left out by name.
#include "game/actors/agents/AIAgent.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/AnimationLayer.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SpineAnimator.h"
#include "engine/anim/TailAnimator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AgentAnimator.h"
#include "game/actors/agents/AgentTypeExtensions.h"
#include "game/actors/agents/EnemyStructure.h"
#include "game/actors/agents/HumanAgent.h"
#include "game/actors/agents/LocationFinderModule.h"
#include "game/actors/agents/RiderAgent.h"
#include "game/actors/agents/VexaAgent.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/actors/targets/DummyTarget.h"
#include "game/core/level/AchievementCounter.h"
#include "game/core/world/IPointOfInterestProvider.h"
#include "tests/game/actors/agents/AgentFixture.h"

namespace vexa::test {

// Counts the calls of authored event lists.
class EngageCounter : public engine::Component {
public:
    int engaged = 0;
    int disengaged = 0;
    void Engage() { ++engaged; }
    void Disengage() { ++disengaged; }
    // The event lists in the templates find these methods by name, so the strings here must match
    // the "method" entries in the JSON.
    static void Reflect(engine::TypeBuilder<EngageCounter>& t) {
        t.Method("Engage", &EngageCounter::Engage).Method("Disengage", &EngageCounter::Disengage);
    }
};

namespace {

// Makes the type known by name, so a template can list "EngageCounter" among its components.
const engine::TypeRegistrar<EngageCounter> counterRegistrar("EngageCounter");

// Three parts in hierarchy order: Legs, Toe (below Legs) and Ghost (inactive).
constexpr const char* kParts = R"(,
    {"id": 2, "name": "Legs", "parent": 1, "components": [{"type": "RecordingPart"}]},
    {"id": 3, "name": "Toe", "parent": 2, "components": [{"type": "RecordingPart"}]},
    {"id": 4, "name": "Ghost", "parent": 1, "active": false, "components": [{"type": "RecordingPart"}]})";

// Starts with a comma because it is appended after the agent's own object, which has id 1 and is
// the parent here.
constexpr const char* kOnePart = R"(,
    {"id": 2, "name": "Legs", "parent": 1, "components": [{"type": "RecordingPart"}]})";

// Every line gets a newline, the last one too, so expected texts compared with the result must end
// in one.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines)
        out += line + "\n";
    return out;
}

// Looks for a part of a line, so a test can pin the telling words of a message and leave the rest
// free.
bool Mentions(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& line : lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

class AIAgentTest : public AgentFixture {};

TEST_F(AIAgentTest, ByTypeTheGruntWakesInPlaceUnderTheLevelWithItsTreeRegistrationModuleAndHealth) {
    AIAgent* grunt = MakeGrunt({3, 0, 4});
    ASSERT_NE(grunt, nullptr);
    EXPECT_EQ(grunt->transform().parent(), &level->transform());
    EXPECT_EQ(grunt->transform().position(), engine::Vector3(3, 0, 4));
    // Initialised already in place: its default point of interest is where it was made, not the template's origin.
    ASSERT_NE(grunt->PointOfInterestProvider(), nullptr);
    // If initialisation ran before the placing, this would give the position the template was
    // loaded at.
    EXPECT_EQ(grunt->PointOfInterestProvider()->GetPointOfInterest(), engine::Vector3(3, 0, 4));
    EXPECT_EQ(grunt->AgentType(), AgentType::HumanAxe);
    EXPECT_TRUE(grunt->BehaviorTree()->running());
    EXPECT_EQ(TreeObject(*grunt, "c_Agent"), grunt);
    EXPECT_EQ(TreeInt(*grunt, "c_EnemyLayer"), HumanAgent::kEnemyLayer);
    EXPECT_EQ(registry->Get<HumanAgent>(false), std::vector<HumanAgent*>{dynamic_cast<HumanAgent*>(grunt)});
    EXPECT_EQ(grunt->CurrentHealth(), 40);
    EXPECT_EQ(grunt->MaxHealth(), 40);
    EXPECT_TRUE(grunt->IsActive());
    EXPECT_TRUE(grunt->Collider()->enabled());
    EXPECT_EQ(grunt->TargetPriority(), TargetPriority::Medium);
    auto* finder = dynamic_cast<LocationFinderModule*>(grunt->GetModule(Module::Type::FindWhereToGo));
    ASSERT_NE(finder, nullptr);
    EXPECT_EQ(finder->agent(), grunt);
    // No target has been set, so the module answers with the same default point of interest as
    // above.
    EXPECT_EQ(finder->GetLocation(), engine::Vector3(3, 0, 4));
    EXPECT_TRUE(Errors().empty()) << Joined(Errors());
    // Lets a frame pass before counting, so that objects whose destruction was put off to the
    // frame's end are not taken for leftovers.
    Tick();
    // Nothing but the agent is left under the level.
    ASSERT_EQ(level->transform().children().size(), 1u);
    EXPECT_EQ(level->transform().children()[0], &grunt->transform());
}

TEST_F(AIAgentTest, MakingATypeWithoutATemplateOrATemplateWithoutAnAgentIsAnErrorNamingIt) {
    // The file loads, but no object in it carries an agent: a different failure from the next
    // call, where the type has no template at all.
    EXPECT_EQ(MakeFrom("Plain", R"({"objects": [{"id": 1, "name": "Plain"}]})"), nullptr);
    EXPECT_TRUE(Mentions(Errors(), "'templates/Plain.json' carries no AIAgent")) << Joined(Errors());
    EXPECT_EQ(AIAgent::Create(AgentType::Boar, {}, engine::Quaternion(1, 0, 0, 0)), nullptr);
    EXPECT_TRUE(Mentions(Errors(), "no agent template for type 15")) << Joined(Errors());
    Tick();
    // A failed creation must not leave its half-made objects under the level.
    EXPECT_TRUE(level->transform().children().empty());
}

TEST_F(AIAgentTest, PartsStartRegisteredWithModulesBuiltSeeTheTreeVariablesWhenUpdatedAndHealthComesLast) {
    AIAgent* agent =
        MakeFrom("Walker", AgentTemplate("Walker", "HumanAgent", R"({"type": "LocationFinderModule"},)", "", kParts));
    ASSERT_NE(agent, nullptr);
    // The journal pins the wake order. All parts are initialised before the first is updated, and
    // they are already listed and find the module by then. "known" appears only in the update
    // pass, once the tree variables are there. Health still reads 0 in both passes and is 40
    // afterwards, so it is filled last. The inactive Ghost takes part throughout.
    EXPECT_EQ(Joined(RecordingPart::Journal()),
              "Legs:init listed module health=0\n"
              "Toe:init listed module health=0\n"
              "Ghost:init listed module health=0\n"
              "Legs:update listed module health=0 known\n"
              "Toe:update listed module health=0 known\n"
              "Ghost:update listed module health=0 known\n");
    ASSERT_EQ(agent->AgentComponents().size(), 3u);
    EXPECT_EQ(agent->AgentComponents()[2]->sceneObject().name(), "Ghost");
    EXPECT_EQ(agent->CurrentHealth(), 40);
}

TEST_F(AIAgentTest, CollectingComponentsForAuthorsListsOnlyTheActivePartsAndInitialisationListsThemAll) {
    AIAgent* agent = MakeFrom("Walker", AgentTemplate("Walker", "HumanAgent", "", "", kParts));
    ASSERT_NE(agent, nullptr);
    // Rebuilds the list from the active parts, leaving Legs and Toe; Ghost is dropped although
    // waking had listed it.
    agent->CollectComponents();
    ASSERT_EQ(agent->AgentComponents().size(), 2u);
    EXPECT_EQ(agent->AgentComponents()[1]->sceneObject().name(), "Toe");
    EXPECT_EQ(agent->Collider(), agent->sceneObject().GetComponent<engine::Collider>());
    // Initialising again replaces the list instead of adding to it: the count is 3, not 5.
    agent->Init();
    EXPECT_EQ(agent->AgentComponents().size(), 3u);
}

TEST_F(AIAgentTest, TwoModulesOfOneKindKeepTheFirstAndAMissingModuleIsNamedOnce) {
    AIAgent* twin = MakeFrom(
        "Twin",
        AgentTemplate("Twin", "HumanAgent", R"({"type": "LocationFinderModule"}, {"type": "LocationFinderModule"},)"));
    ASSERT_NE(twin, nullptr);
    EXPECT_TRUE(Mentions(Errors(), "Agent 'Twin' has two FindWhereToGo modules")) << Joined(Errors());
    const auto finders = twin->sceneObject().GetComponents<LocationFinderModule>();
    ASSERT_EQ(finders.size(), 2u);
    // The first module in component order wins. The second stays on the object but is never bound,
    // so its agent remains null.
    EXPECT_EQ(twin->GetModule(Module::Type::FindWhereToGo), finders[0]);
    EXPECT_EQ(finders[0]->agent(), twin);
    EXPECT_EQ(finders[1]->agent(), nullptr);
    // The rest of the agent woke as usual.
    EXPECT_TRUE(twin->BehaviorTree()->running());
    EXPECT_EQ(twin->CurrentHealth(), 40);
    // Drops the messages from waking, so that the count below covers just the two requests.
    ClearLog();
    EXPECT_EQ(twin->RequireModule(Module::Type::Attack), nullptr);
    // The repeated request returns null again but adds no second message, which keeps a caller
    // that asks every frame from flooding the log.
    EXPECT_EQ(twin->RequireModule(Module::Type::Attack), nullptr);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(Mentions(Errors(), "Agent 'Twin' has no Attack module"));
}

TEST_F(AIAgentTest, AnAgentAuthoredWithoutTreeOrStatsSaysSoByNameAndStillWakesAndDies) {
    // The template holds nothing but the agent component: no tree, stats, collider or parts. Each
    // of these is reported or tolerated, and none may stop the agent from being made.
    AIAgent* bare = MakeFrom("Bare", R"({"objects": [{"id": 1, "name": "Bare", "components": [
        {"type": "HumanAgent"}]}]})");
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(Mentions(Errors(), "Agent 'Bare' has no behaviour tree")) << Joined(Errors());
    EXPECT_TRUE(Mentions(Errors(), "Agent 'Bare' has no AgentStats")) << Joined(Errors());
    EXPECT_EQ(bare->MaxHealth(), 0);
    // Without a tree there is nowhere to store the variable, and the false result tells the caller
    // so.
    EXPECT_FALSE(bare->SetVariable("c_Damage", engine::bt::VariableValue(3)));
    bare->Teleport({4, 0, 4}, {1, 0, 0});  // no teleporter: stays
    EXPECT_EQ(bare->transform().position(), engine::Vector3(0.0f));
    // These calls have no expectation of their own; they have to get through without the missing
    // pieces.
    bare->LevelUp();
    bare->ToggleActive(false);
    Tick();
}

TEST_F(AIAgentTest, TargetChangesAreRaisedOnlyForARealChangeAndADestroyedTargetCountsAsNone) {
    AIAgent* grunt = MakeGrunt();
    ASSERT_NE(grunt, nullptr);
    auto* wolf = engine::SceneObject::Create("Wolf")->AddComponent<DummyTarget>();
    auto* bear = engine::SceneObject::Create("Bear")->AddComponent<DummyTarget>();
    std::vector<std::string> raised;
    // Records the name while the target is still alive. Keeping the pointer instead would leave it
    // dangling once Wolf is destroyed.
    grunt->TargetChanged.Add(
        this, [&raised](Target* t) { raised.push_back(t != nullptr ? t->sceneObject().name() : "none"); });
    grunt->SetTarget(wolf);
    // Setting the same target again is no change, and neither is the second null below, so five
    // calls raise three events.
    grunt->SetTarget(wolf);
    grunt->SetTarget(nullptr);
    grunt->SetTarget(nullptr);
    grunt->SetTarget(wolf);
    EXPECT_EQ(raised, (std::vector<std::string>{"Wolf", "none", "Wolf"}));
    engine::Object::Destroy(&wolf->sceneObject());
    Tick();
    // The destroyed target reads as null without an event being raised. Setting null afterwards is
    // therefore no change, and Bear follows "Wolf" directly in the record.
    EXPECT_EQ(grunt->CurrentTarget(), nullptr);
    grunt->SetTarget(nullptr);  // already none
    grunt->SetTarget(bear);
    EXPECT_EQ(raised, (std::vector<std::string>{"Wolf", "none", "Wolf", "Bear"}));
    EXPECT_EQ(grunt->CurrentTarget(), bear);
}

// One row per agent kind: the template's component type, the layer its tree searches for enemies,
// a count of the registry under the expected class, and the Ghouls achievement steps its death is
// worth.
struct KindCase {
    const char* kind;
    int enemyLayer;
    std::function<size_t(WorldObjectRegistry&)> listedAs;
    int ghouls;
};

// GoogleTest finds this by argument-dependent lookup and prints the kind's name for a parameter
// instead of its raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.kind;
}

// WithParamInterface adds GetParam to the existing agent fixture, so the parameterised tests get
// the same level and registry as the others.
class AIAgentKindTest : public AgentFixture, public ::testing::WithParamInterface<KindCase> {};

size_t AsHuman(WorldObjectRegistry& r) {
    return r.GetAs<HumanAgent, AIAgent>(false).size();
}
size_t AsRider(WorldObjectRegistry& r) {
    return r.GetAs<RiderAgent, AIAgent>(false).size();
}
size_t AsVexa(WorldObjectRegistry& r) {
    return r.GetAs<VexaAgent, AIAgent>(false).size();
}

// At namespace scope because the callback that adds to it captures nothing. The test clears it
// first, since every kind runs through the same variable.
int ghoulSteps = 0;

TEST_P(AIAgentKindTest, EachKindSearchesItsLayerIsListedAsItsKindAndOnDeathStopsAndLeavesTheRegistry) {
    ghoulSteps = 0;
    // Bind returns the callback it replaces; the test puts that back at the end, so later deaths
    // elsewhere do not count here.
    const auto previous = AchievementCounter::Bind([](AchievementType type, int value) {
        if (type == AchievementType::Ghouls) ghoulSteps += value;
    });
    const KindCase& c = GetParam();
    AIAgent* agent = MakeFrom(c.kind, AgentTemplate(c.kind, c.kind, "", "", kOnePart));
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->EnemyLayer(), c.enemyLayer);
    EXPECT_EQ(c.listedAs(*registry), 1u);
    // Removes the entries from waking, so the journal holds nothing but what the death adds.
    RecordingPart::Journal().clear();
    // "listed" and "known" in the entry show that the parts are told before the agent leaves the
    // registry and its tree stops. A part can therefore still use both in its death handling.
    // "module" is absent simply because this template has none.
    Kill(*agent);
    // The parts heard of the death while the agent was still registered and thinking.
    EXPECT_EQ(Joined(RecordingPart::Journal()), "Legs:died listed health=0 known\n");
    EXPECT_EQ(c.listedAs(*registry), 0u);
    EXPECT_FALSE(agent->BehaviorTree()->running());
    EXPECT_FALSE(agent->Collider()->enabled());
    EXPECT_EQ(ghoulSteps, c.ghouls);
    AchievementCounter::Bind(previous);
}

// Soldier and VehicleAgent are both found as HumanAgent, yet a vehicle's death adds no Ghouls
// step. The last argument turns the kind into the test's name suffix, which must be made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, AIAgentKindTest,
                         ::testing::Values(KindCase{"HumanAgent", 6, AsHuman, 1}, KindCase{"Soldier", 6, AsHuman, 1},
                                           KindCase{"VehicleAgent", 6, AsHuman, 0},
                                           KindCase{"RiderAgent", 6, AsRider, 0}, KindCase{"VexaAgent", 8, AsVexa, 0}),
                         [](const auto& info) { return std::string(info.param.kind); });

// Goes in front of the template's other components, hence the closing comma. The event lists reach
// the counter through object id, component type and method name, so all three must agree with the
// template and the registered methods.
constexpr const char* kEngaging = R"({"type": "LocationFinderModule"},
    {"type": "EngageCounter"},
    {"type": "EngageStateChangeEvents", "fields": {"_agent": {"object": 1, "component": "VexaAgent"},
        "_onEngage": [{"object": 1, "component": "EngageCounter", "method": "Engage"}],
        "_onDisengage": [{"object": 1, "component": "EngageCounter", "method": "Disengage"}]}},)";

TEST_F(AIAgentTest, ARevivedMinionHasFullHealthResetPartsAndEngagesItsOldTargetAgain) {
    auto* minion =
        dynamic_cast<VexaAgent*>(MakeFrom("Minion", AgentTemplate("Minion", "VexaAgent", kEngaging, "", kOnePart)));
    ASSERT_NE(minion, nullptr);
    auto* counter = minion->sceneObject().GetComponent<EngageCounter>();
    auto* wolf = engine::SceneObject::Create("Wolf")->AddComponent<DummyTarget>();
    minion->SetTarget(wolf);
    EXPECT_EQ(counter->engaged, 1);
    Kill(*minion);
    EXPECT_EQ(counter->disengaged, 1);
    // Death clears the target, and that is what raised the disengage event counted above.
    EXPECT_EQ(minion->CurrentTarget(), nullptr);
    RecordingPart::Journal().clear();
    // Restores health, resets the parts and restarts the tree. The journal entry lacks "listed"
    // because the minion is not back in the registry, and it shows 40 because health is filled
    // before the parts are reset.
    minion->ReviveVexaAgent();
    EXPECT_EQ(minion->CurrentHealth(), 40);
    EXPECT_TRUE(minion->IsAlive());
    EXPECT_EQ(Joined(RecordingPart::Journal()), "Legs:reset module health=40 known\n");
    EXPECT_TRUE(minion->BehaviorTree()->running());
    // The death layer's target weight must go back to 0, or the death pose would keep covering the
    // other layers.
    EXPECT_EQ(minion->Animator()->AnimationPlayer()->Layers(VexaAgent::kDeathLayer).TargetWeight(), 0.0f);
    // Collider and registration are the revival's caller's to restore.
    EXPECT_FALSE(minion->Collider()->enabled());
    // The tree takes up the same target again: that is a new engagement.
    minion->SetTarget(wolf);
    EXPECT_EQ(counter->engaged, 2);
    EXPECT_EQ(counter->disengaged, 1);
}

TEST_F(AIAgentTest, ReviveOnALivingMinionStillFillsItsHealthAndResetsItsParts) {
    auto* minion = dynamic_cast<VexaAgent*>(MakeFrom("Minion", AgentTemplate("Minion", "VexaAgent", "", "", kOnePart)));
    ASSERT_NE(minion, nullptr);
    // Brings health to 25, so that a revival which skipped living minions would show.
    minion->TakeDamage(AttackInfo(15, nullptr));
    RecordingPart::Journal().clear();
    minion->ReviveVexaAgent();
    EXPECT_EQ(minion->CurrentHealth(), 40);
    // One part, reset once: the revival does its whole work even though there was no death before
    // it.
    EXPECT_EQ(RecordingPart::Journal().size(), 1u);
    minion->TakeDamage(AttackInfo(15, nullptr));
    // Fills health back from 25 to 40 without a revival.
    minion->RestoreHealth();
    EXPECT_EQ(minion->CurrentHealth(), 40);
}

TEST_F(AIAgentTest, AnInactiveAgentStopsThinkingAndTakesNoHitsUntilActiveAgain) {
    AIAgent* grunt = MakeGrunt();
    ASSERT_NE(grunt, nullptr);
    grunt->ToggleActive(false);
    EXPECT_FALSE(grunt->BehaviorTree()->running());
    // The hit is dropped, not put off. Had it been kept, the second hit of 10 after reactivation
    // would leave 20 instead of 30.
    grunt->TakeDamage(AttackInfo(10, nullptr));
    EXPECT_EQ(grunt->CurrentHealth(), 40);
    grunt->ToggleActive(true);
    EXPECT_TRUE(grunt->BehaviorTree()->running());
    grunt->TakeDamage(AttackInfo(10, nullptr));
    EXPECT_EQ(grunt->CurrentHealth(), 30);
}

TEST_F(AIAgentTest, LevellingUpUpdatesThePartsThenTellsTheLevel) {
    AIAgent* agent = MakeFrom("Walker", AgentTemplate("Walker", "HumanAgent", "", "", kOnePart));
    ASSERT_NE(agent, nullptr);
    RecordingPart::Journal().clear();
    std::vector<std::string> seen;
    agent->LevelledUp.Add(this, [&seen](int level) {
        // Copies the journal at the moment the event is raised. The two entries expected below
        // prove the part was updated first; an event raised too early would leave just the level.
        seen = RecordingPart::Journal();
        seen.push_back("level " + std::to_string(level));
    });
    agent->LevelUp();
    ASSERT_EQ(seen.size(), 2u);
    // rfind from position 0 tests whether the entry starts with this text and leaves the rest of
    // it open.
    EXPECT_EQ(seen[0].rfind("Legs:update", 0), 0u);
    EXPECT_EQ(seen[1], "level 0");
}

// Two parts that can both teleport, with Legs ahead of Wings in the hierarchy, to show which one
// the agent uses.
constexpr const char* kTeleporters = R"(,
    {"id": 2, "name": "Legs", "parent": 1, "components": [{"type": "TeleportingPart"}]},
    {"id": 3, "name": "Wings", "parent": 1, "components": [{"type": "TeleportingPart"}]})";

TEST_F(AIAgentTest, AMinionTeleportsThroughItsFirstTeleporterFacesTheWayAndSettlesTailAndSpine) {
    auto* minion = dynamic_cast<VexaAgent*>(MakeFrom(
        "Minion",
        AgentTemplate("Minion", "VexaAgent",
                      R"({"type": "TailAnimator", "fields": {"MotionInfluence": 0.7}}, {"type": "SpineAnimator"},)",
                      R"("_tailAnimator": {"object": 1, "component": "TailAnimator"},
                                   "_spineAnimator": {"object": 1, "component": "SpineAnimator"},)",
                      kTeleporters)));
    ASSERT_NE(minion, nullptr);
    auto parts = minion->sceneObject().GetComponentsInChildren<TeleportingPart>(true);
    ASSERT_EQ(parts.size(), 2u);
    auto* tail = minion->sceneObject().GetComponent<engine::TailAnimator>();
    auto* spine = minion->sceneObject().GetComponent<engine::SpineAnimator>();
    // The second argument is the direction to face, checked below through the look direction. The
    // move itself is handed to the first teleporter, and the second hears nothing.
    minion->Teleport({5, 0, 5}, {1, 0, 0});
    EXPECT_EQ(parts[0]->sentTo, std::vector<engine::Vector3>{engine::Vector3(5, 0, 5)});
    EXPECT_TRUE(parts[1]->sentTo.empty());
    EXPECT_NEAR(minion->GetLookDirection().x, 1.0f, 1e-4f);
    EXPECT_EQ(spine->reposeCount(), 1);
    // The tail's influence is held at 0 after the jump, so that the sudden change of place does
    // not whip the tail.
    EXPECT_EQ(tail->MotionInfluence, 0.0f);
    // A second jump before the first settles keeps the influence from before both.
    Frames(30);
    // Comes while the first jump is still settling, when the tail's influence is not yet the
    // authored one. Storing the current value again would lose the 0.7, so the value saved by the
    // first jump has to survive the second.
    minion->Teleport({6, 0, 6}, {0, 0, 1});
    // Long enough for the second settling to finish. The template authors 0.7 for the tail alone,
    // so the spine returns to 1.
    Frames(70);
    EXPECT_FLOAT_EQ(tail->MotionInfluence, 0.7f);
    EXPECT_FLOAT_EQ(spine->MotionInfluence, 1.0f);
}

TEST_F(AIAgentTest, ARiderPlaysItsDeathClipAndCallsItsAfterDeathEventsOnceTheClipHasRun) {
    // Both files must exist before the rider is made, since its template refers to death.json,
    // which in turn refers to fall.json.
    Write("anim/fall.json", R"({"type": "AnimationClip", "fields": {"length": 0.5}})");
    Write("anim/death.json",
          R"({"type": "SingleAnimation", "fields": {"_clip": {"Clip": {"asset": "anim/fall.json"}}}})");
    AIAgent* rider = MakeFrom("Rider", AgentTemplate("Rider", "RiderAgent", R"({"type": "EngageCounter"},)",
                                                     R"("_deathAnimation": {"asset": "anim/death.json"},
                                  "_afterDeathAnimation": [{"object": 1, "component": "EngageCounter", "method": "Engage"}],)"));
    ASSERT_NE(rider, nullptr);
    auto* counter = rider->sceneObject().GetComponent<EngageCounter>();
    Tick();  // its first frame reads the clip's length
    Kill(*rider);
    engine::AnimationState* state = rider->Animator()->GetAnimatorState();
    ASSERT_NE(state, nullptr);
    // The death clip has to play on the rider's own death layer, and its length must be the 0.5 s
    // of the written clip, because the wait for the events depends on it.
    EXPECT_EQ(state->Layer()->Index(), RiderAgent::kDeathLayer);
    EXPECT_FLOAT_EQ(state->Length(), 0.5f);
    EXPECT_FALSE(rider->BehaviorTree()->running());
    Frames(24);  // 0.4 s
    EXPECT_EQ(counter->engaged, 0);
    // 36 frames make 0.6 s, just past the clip's 0.5 s, so the events have now run.
    Frames(12);
    EXPECT_EQ(counter->engaged, 1);
    // Another second, twice the clip's length, shows that the events do not repeat.
    Frames(60);
    EXPECT_EQ(counter->engaged, 1);
}

TEST_F(AIAgentTest, AnEnemyStructureHasItsAuthoredHealthAndSwitchesItsColliderWithItsActivity) {
    auto op = LoadScene("Camp", R"({"objects": [{"id": 1, "name": "Tower", "components": [
        {"type": "BoxCollider"},
        {"type": "EnemyStructure", "fields": {"_maxHealth": 30, "_collider": {"object": 1, "component": "BoxCollider"}}}]}]})");
    ASSERT_FALSE(op->failed()) << op->error();
    auto* tower = op->scene()->GetRootObjects()[0]->GetComponent<EnemyStructure>();
    // The scene load alone is not relied on here: the test initialises the structure itself before
    // it reads the health.
    tower->Init();
    EXPECT_EQ(tower->CurrentHealth(), 30);
    EXPECT_EQ(tower->TargetPriority(), TargetPriority::Medium);
    // Inactivity has two effects: the collider goes off, so the tower is no longer hit by physics
    // queries, and damage is refused for callers that hold the tower directly.
    tower->ToggleActive(false);
    EXPECT_FALSE(tower->Collider()->enabled());
    EXPECT_FALSE(tower->CanReceiveDamage());
    tower->ToggleActive(true);
    EXPECT_TRUE(tower->Collider()->enabled());
}

TEST(AgentTypeExtensionsTest, TheMinionsAreTheFourTypesFromOneHundredInSquadOrder) {
    // Arrays compare element by element, so this pins the squad order as well as the members.
    EXPECT_EQ(AgentTypeExtensions::GetAllMinions(),
              (std::array<AgentType, 4>{AgentType::VexaMelee, AgentType::VexaRanged, AgentType::Heavy,
                                        AgentType::VexaTricer}));
    for (AgentType type : {AgentType::Undefined, AgentType::HumanAxe, AgentType::Tractor})
        EXPECT_FALSE(AgentTypeExtensions::IsMinion(type));
    // Ties the two functions together: a type added to the list without IsMinion knowing it fails
    // here.
    for (AgentType type : AgentTypeExtensions::GetAllMinions())
        EXPECT_TRUE(AgentTypeExtensions::IsMinion(type));
}

}  // namespace
}  // namespace vexa::test
