/*
 * Builds the small game world that agent tests run in and the helpers they use to make, inspect
 * and kill agents. SetUp fills the test's content root, loads a resources asset from it, and hands
 * services holding those resources and a level to The, before any agent is made. Agents then come
 * either from a template text written to disk or from the units database by type. Recording parts
 * placed on an agent append to one journal shared by them all, which is emptied around every test.
 */
#include "tests/game/actors/agents/AgentFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/bt/BehaviorTree.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/nav/Pathfinder.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/Module.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/config/GameResources.h"
#include "game/core/services/The.h"
#include "tests/engine/nav/FakeNavWorld.h"
#include "tests/engine/nav/GridText.h"

namespace vexa::test {

// Splices the pieces in as raw JSON text, so the separating commas have to come with the
// arguments. All references point at object 1, the agent's own, and the behavior tree starts
// disabled. For example, passing {"type": "RecordingPart"}, as extra puts that part just before
// the agent component in the list.
std::string AgentTemplate(const std::string& name, const std::string& kind, const std::string& extra,
                          const std::string& kindFields, const std::string& children) {
    return R"({"objects": [{"id": 1, "name": ")" + name + R"(", "components": [
        {"type": "BehaviorTree", "enabled": false, "fields": {"tree": "trees/agents/Idle.json"}},
        {"type": "AnimationPlayer"},
        {"type": "AgentAnimator", "fields": {"_animationPlayer": {"object": 1, "component": "AnimationPlayer"}}},
        {"type": "CapsuleCollider"}, )" +
           extra + R"({"type": ")" + kind + R"(", "fields": {)" + kindFields + R"(
            "_stats": {"asset": "assets/agents/GruntStats.json"},
            "_behaviorTree": {"object": 1, "component": "BehaviorTree"},
            "_agentAnimator": {"object": 1, "component": "AgentAnimator"},
            "_collider": {"object": 1, "component": "CapsuleCollider"}}}]})" +
           children + "]}";
}

// A function-local static, created on first use and kept for the whole process, so entries would
// carry over between tests if the fixture did not clear them.
std::vector<std::string>& RecordingPart::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// The base runs first, so the entry shows the agent as it is after the base has done its own
// initialisation.
void RecordingPart::Init(AIAgent& agent) {
    AgentComponent::Init(agent);
    Note("init");
}

// Words are added in a fixed order: listed, module, health, known. Each but the health appears
// just when it holds, so tests can compare whole strings. Without an agent the entry stops after
// the name and call, as in "Grunt:update". The word listed means that the registry returned at
// least one agent, whichever it is.
void RecordingPart::Note(const std::string& call) {
    AIAgent* a = agent();
    std::string seen = sceneObject().name() + ":" + call;
    if (a != nullptr) {
        WorldObjectRegistry* registry = WorldObjectRegistry::Instance();
        const bool listed = registry != nullptr && !registry->Get<AIAgent>(true).empty();
        engine::bt::BehaviorTree* tree = a->BehaviorTree();
        engine::bt::Variable* self = tree != nullptr ? tree->GetVariable("c_Agent") : nullptr;
        seen += std::string(listed ? " listed" : "") + (a->GetModule(Module::Type::FindWhereToGo) ? " module" : "") +
                " health=" + std::to_string(a->CurrentHealth()) +
                (self != nullptr && self->object() == a ? " known" : "");
    }
    Journal().push_back(seen);
}

void RecordingPart::Reflect(engine::TypeBuilder<RecordingPart>& t) {
    t.Base<AgentComponent>();
}

void TeleportingPart::Reflect(engine::TypeBuilder<TeleportingPart>& t) {
    t.Base<RecordingPart>();
}

namespace {

// Static registration under these names lets template texts ask for the parts by "type" like any
// other component.
const engine::TypeRegistrar<RecordingPart> recordingRegistrar("RecordingPart");
const engine::TypeRegistrar<TeleportingPart> teleportingRegistrar("TeleportingPart");

// HumanAxe leads to the grunt's template, so the path here has to match the one SetUp copies. The
// resources below in turn name assets/Units.json, the path these units are written to.
constexpr const char* kUnits = R"({"type": "UnitsDatabase", "fields": {
    "_agents": {"HumanAxe": {"template": "templates/agents/Grunt.json"}}}})";
constexpr const char* kResources = R"({"type": "GameResources", "fields": {
    "_unitsDatabase": {"asset": "assets/Units.json"}}})";

}  // namespace

void AgentFixture::SetUp() {
    ContentFixture::SetUp();
    RecordingPart::Journal().clear();
    // The grunt and what it is made of.
    for (const char* path :
         {"trees/agents/Idle.json", "trees/agents/MeleeEnemy.json", "assets/agents/GruntStats.json",
          "assets/agents/GruntSwing.json", "assets/agents/SwingAnimation.json", "assets/agents/swing.json",
          "assets/agents/SpottedAnimation.json", "assets/agents/spotted.json", "assets/agents/HumanMovement.json",
          "assets/agents/idle.json", "assets/agents/run.json", "templates/agents/Grunt.json",
          "templates/vfx/EnemyHit.json"})
        CopyGameContent(path);
    // The sounds the agents' templates name (their footsteps and voices).
    for (const char* folder : {"assets/audio", "sounds"})
        std::filesystem::copy(
            std::filesystem::path(VEXA_SOURCE_DIR) / "content" / folder, root_ / folder,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // Both files have to be on disk before the load, as the resources refer to the units.
    Write("assets/Units.json", kUnits);
    Write("assets/Resources.json", kResources);
    auto resources = engine::Assets::Load<GameResources>("assets/Resources.json");
    ASSERT_TRUE(resources) << resources.error().message;
    engine::SceneObject* manager = engine::SceneObject::Create("GameManager");
    services = manager->AddComponent<TestServices>();
    services->resources = *resources;
    level = engine::SceneObject::Create("Level")->AddComponent<TestLevel>();
    services->level = level;
    // The services are handed over once their resources and level are set.
    The::Init(services);
    registry = engine::SceneObject::Create("Registry")->AddComponent<WorldObjectRegistry>();
}

void AgentFixture::TearDown() {
    // Cleared before the base tears down; anything noted during that teardown is dropped by the
    // next SetUp.
    RecordingPart::Journal().clear();
    ContentFixture::TearDown();
}

// The name doubles as the file name, so two templates in one test need different names. A template
// that fails to load marks the test as failed and gives null, which callers have to expect.
AIAgent* AgentFixture::MakeFrom(const std::string& name, const std::string& templateText, engine::Vector3 position) {
    const std::string path = "templates/" + name + ".json";
    Write(path, templateText);
    auto loaded = engine::Assets::LoadTemplate(path);
    EXPECT_TRUE(loaded) << loaded.error().message;
    if (!loaded) return nullptr;
    return AIAgent::Create(**loaded, position, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

// Call it after SetUp, since it replaces the resources on services made there. A failed ASSERT
// leaves this function but not the calling test, which would go on with the small resources.
void AgentFixture::UseShippedContent() {
    std::filesystem::copy(std::filesystem::path(VEXA_SOURCE_DIR) / "content", root_,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    auto resources = engine::Assets::Load<GameResources>("assets/GameResources.json");
    ASSERT_TRUE(resources) << resources.error().message;
    services->resources = *resources;
}

AIAgent* AgentFixture::MakeGrunt(engine::Vector3 position) {
    return AIAgent::Create(AgentType::HumanAxe, position, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

// A missing tree, a missing variable and a variable holding no object all give null.
engine::Object* AgentFixture::TreeObject(AIAgent& agent, const std::string& name) {
    engine::bt::BehaviorTree* tree = agent.BehaviorTree();
    engine::bt::Variable* variable = tree != nullptr ? tree->GetVariable(name) : nullptr;
    return variable != nullptr ? variable->object() : nullptr;
}

// Gives -1 when the tree or the variable is missing, so a stored -1 looks the same. A variable
// holding another type makes std::get throw.
int AgentFixture::TreeInt(AIAgent& agent, const std::string& name) {
    engine::bt::BehaviorTree* tree = agent.BehaviorTree();
    engine::bt::Variable* variable = tree != nullptr ? tree->GetVariable(name) : nullptr;
    return variable != nullptr ? std::get<int>(variable->value()) : -1;
}

// The damage equals the current health, so a hit taken in full leaves exactly 0, whatever the
// agent had left.
void AgentFixture::Kill(AIAgent& agent) {
    agent.TakeDamage(AttackInfo(agent.CurrentHealth(), nullptr));
}

engine::Pathfinder* AgentFixture::ScanWalledGround() {
    auto world = std::make_shared<FakeNavWorld>();
    world->AddBox({-1, -1, -1}, {12, 0, 8}, 0);
    // The wall covers whole-number positions 8 to 11 in x and 0 to 7 in z, with a margin of 0.4
    // around them, while x = 7 stays 0.6 clear of it.
    world->AddBox({7.6f, 0, -0.4f}, {11.4f, 2, 7.4f}, 8);
    engine::Pathfinder::SetScanWorld(world);
    auto settings = UnitGrid(12, 8);
    settings.name = "Ground";
    // Masks hold one bit per layer: 1 is bit 0, the ground box's layer, and 1 << 8 is the wall's.
    // They have to agree with the last argument of the AddBox calls.
    settings.groundMask = {1};
    settings.obstacleMask = {1 << 8};
    auto* pathfinder = engine::SceneObject::Create("Pathfinder")->AddComponent<engine::Pathfinder>();
    pathfinder->SetGraphs({settings});
    pathfinder->Scan();
    return pathfinder;
}

}  // namespace vexa::test
