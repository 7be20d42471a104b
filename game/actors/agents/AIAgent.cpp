/*
 * Builds an agent from its template, wires up its modules, parts and behaviour tree, and keeps
 * them in step as it levels, changes target or dies. `Create` instantiates it under an inactive
 * holder; moving it out wakes it, and `Awake` runs `Init` once. `Init` gathers the modules before
 * the parts, fills the tree's variables, refreshes the parts, and only then sets the health and
 * turns the agent active. Modules, parts, tree and target are held as references, so the code
 * reads them again before use and copes with one that is gone.
 */
#include "game/actors/agents/AIAgent.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AgentAnimator.h"
#include "game/actors/agents/AgentComponent.h"
#include "game/actors/agents/AgentStats.h"
#include "game/actors/agents/BehaviorVariables.h"
#include "game/actors/agents/ITeleporter.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/UnitsDatabase.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"
#include "game/core/world/SpawnLocationProvider.h"

namespace vexa {

AIAgent::AIAgent() {
    _priority = vexa::TargetPriority::Medium;
}

AIAgent* AIAgent::Create(vexa::AgentType type, engine::Vector3 position, engine::Quaternion rotation,
                         engine::Transform* parent) {
    GameResources* resources = The::TryResources();
    UnitsDatabase* units = resources != nullptr ? resources->UnitsDatabase() : nullptr;
    engine::Template* agentTemplate = units != nullptr ? units->GetAgent(type) : nullptr;
    if (agentTemplate == nullptr) {
        engine::Log::Error("AIAgent::Create: the units database holds no agent template for type " +
                           std::to_string(static_cast<int>(type)) + "; add one to make this agent");
        return nullptr;
    }
    return Create(*agentTemplate, position, rotation, parent);
}

AIAgent* AIAgent::Create(const engine::Template& agentTemplate, engine::Vector3 position, engine::Quaternion rotation,
                         engine::Transform* parent) {
    if (parent == nullptr) {
        // The level is a component of a higher layer; it reaches us through its services.
        if (auto* level = dynamic_cast<engine::Component*>(The::TryLevelServices())) parent = &level->transform();
    }
    // Made under an inactive holder so that it wakes, and so initialises, only once it stands in place.
    engine::SceneObject* holder = engine::SceneObject::Create("AgentHolder", parent, false);
    engine::SceneObject* made = engine::Instantiate(agentTemplate, &holder->transform());
    AIAgent* agent = made != nullptr ? made->GetComponent<AIAgent>() : nullptr;
    if (made != nullptr && agent == nullptr) {
        engine::Log::Error("AIAgent::Create: the template '" + agentTemplate.path() + "' carries no AIAgent");
        engine::Object::Destroy(made);
    }
    if (agent != nullptr) {
        // The pose is set while the object is still inactive: leaving the holder on the next line
        // is what lets it wake, and `Init` then reads the position for its
        // `SpawnLocationProvider`.
        made->transform().SetPositionAndRotation(position, rotation);
        made->transform().SetParent(parent, true);
    }
    // By now the agent has moved to `parent`, or an object without one has been destroyed, so the
    // holder goes alone.
    engine::Object::Destroy(holder);
    return agent;
}

Module* AIAgent::GetModule(Module::Type type) const {
    auto it = _modules.find(type);
    return it != _modules.end() ? it->second.Get() : nullptr;
}

Module* AIAgent::RequireModule(Module::Type type) const {
    Module* module = GetModule(type);
    if (module == nullptr) {
        // The kind is part of the key, so each missing kind gets a report of its own.
        engine::Log::ErrorOnce(
            std::string("agent.missingModule.") + Module::TypeName(type),
            Describe() + " has no " + Module::TypeName(type) + " module; add one to the agent's own object", this);
    }
    return module;
}

void AIAgent::SetPointOfInterestProvider(std::shared_ptr<IPointOfInterestProvider> provider) {
    _pointOfInterestProvider = std::move(provider);
}

int AIAgent::MaxHealth() const {
    const AgentStats* stats = _stats.Get();
    // Without stats `InitHealth` stores 0, so by `Target`'s rule the agent is not alive and hits
    // on it are dropped.
    if (stats == nullptr) {
        engine::Log::ErrorOnce("agent.noStats", Describe() + " has no AgentStats, so it has no health", this);
        return 0;
    }
    return stats->GetStatAsInt(AgentStats::Type::Health, Level());
}

void AIAgent::Awake() {
    if (!_initialized) Init();
}

void AIAgent::Init() {
    // Set first, so that an `Awake` reached during the steps below does not start them again.
    _initialized = true;
    SetBehaviorTreeEnabled(true);
    Register(*this);
    _pointOfInterestProvider = std::make_shared<SpawnLocationProvider>(transform().position());
    // Modules come first, so that a part can already look them up with `GetModule` in its own
    // `Init`.
    BuildModules();
    BuildComponents();
    SetVariable(BehaviorVariables::Agent, static_cast<engine::Object*>(this));
    SetVariable(BehaviorVariables::EnemyLayer, engine::bt::VariableValue(EnemyLayer()));
    UpdateComponents();
    // Read from the stats at the current level, and set before `ToggleActive`: an inactive agent
    // drops hits, so by the time it can be hit it has its full health.
    InitHealth();
    ToggleActive(true);
    SetColliderEnabled(true);
}

void AIAgent::BuildModules() {
    _modules.clear();
    for (Module* module : sceneObject().GetComponents<Module>()) {
        const Module::Type type = module->ModuleType();
        // `emplace` leaves an existing entry as it is, so of two modules of a kind the first found
        // stays and the second gets no `Init`.
        if (auto [it, added] = _modules.emplace(type, engine::Ref<Module>(module)); !added) {
            engine::Log::Error(Describe() + " has two " + Module::TypeName(type) +
                                   " modules; the second is left out. Keep one module per kind",
                               this);
        }
    }
    // A second pass, so that the map is complete when a module's `Init` looks up another. The
    // order is that of the `Module::Type` keys, not of the components on the object.
    for (auto& [type, module] : _modules) {
        if (Module* m = module.Get()) m->Init(*this);
    }
}

void AIAgent::BuildComponents() {
    _agentComponents.clear();
    _teleporter = nullptr;
    const std::vector<AgentComponent*> found = sceneObject().GetComponentsInChildren<AgentComponent>(true);
    for (AgentComponent* component : found) {
        _agentComponents.emplace_back(component);
        // The first part that is an `ITeleporter` wins; later ones are still initialised as parts
        // but not used by `Teleport`.
        if (_teleporter.IsNull() && dynamic_cast<ITeleporter*>(component) != nullptr) _teleporter = component;
    }
    for (AgentComponent* component : found) {
        if (engine::IsAlive(component)) component->Init(*this);
    }
}

void AIAgent::Teleport(engine::Vector3 position, engine::Vector3) {
    // Without a teleporter, or once it is destroyed, the cast gives null and the agent stays where
    // it is.
    if (auto* teleporter = dynamic_cast<ITeleporter*>(_teleporter.Get())) teleporter->Teleport(position);
}

engine::Vector3 AIAgent::GetLookDirection() const {
    return transform().forward();
}

// Does not raise the level itself: `Level()` must already return the new one, since listeners are
// handed what it gives. `InitHealth` is not called here.
void AIAgent::LevelUp() {
    UpdateComponents();
    LevelledUp.Raise(Level());
}

void AIAgent::SetTarget(vexa::Target* target) {
    // Compared as references, so that a target destroyed since it was set reads as none.
    vexa::Target* next = engine::Ref<vexa::Target>(target).Get();
    // Raised before the store, so a listener that calls `CurrentTarget` still gets the previous
    // target; the new one is the argument.
    if (_target.Get() != next) TargetChanged.Raise(next);
    _target = next;
}

bool AIAgent::SetVariable(const std::string& variableName, const engine::bt::VariableValue& value) {
    engine::bt::BehaviorTree* tree = _behaviorTree.Get();
    if (tree == nullptr) {
        engine::Log::ErrorOnce("agent.noTree", Describe() + " has no behaviour tree, so it cannot think", this);
        return false;
    }
    return tree->SetVariable(variableName, value);
}

bool AIAgent::SetVariable(const std::string& variableName, engine::Object* value) {
    return SetVariable(variableName, engine::bt::VariableValue(engine::Ref<engine::Object>(value)));
}

void AIAgent::UpdateComponents() {
    // A copy: a component may destroy another or itself.
    const std::vector<engine::Ref<AgentComponent>> components = _agentComponents;
    for (const auto& component : components) {
        if (AgentComponent* c = component.Get()) c->UpdateComponent();
    }
}

void AIAgent::ResetComponents() {
    const std::vector<engine::Ref<AgentComponent>> components = _agentComponents;
    for (const auto& component : components) {
        if (AgentComponent* c = component.Get()) c->ResetComponent();
    }
}

// Stopping the agent also stops its tree; the collider and the registry entry are left alone,
// unlike in `OnDeath`.
void AIAgent::ToggleActive(bool active) {
    Unit::ToggleActive(active);
    SetBehaviorTreeEnabled(active);
}

// `TakeDamage` calls this after raising `Died`, so listeners to that event run while the agent is
// still registered and holds its target.
void AIAgent::OnDeath(const IAttackInfoProvider&) {
    SetBehaviorTreeEnabled(false);
    SetColliderEnabled(false);
    Unregister(*this);
    // A dead agent lets go of its target, so that after a revival taking up the same one is an engagement again.
    SetTarget(nullptr);
}

void AIAgent::CollectComponents() {
    Unit::CollectComponents();
    _agentComponents.clear();
    for (AgentComponent* component : sceneObject().GetComponentsInChildren<AgentComponent>(false))
        _agentComponents.emplace_back(component);
}

std::string AIAgent::Describe() const {
    return "Agent '" + sceneObject().name() + "'";
}

void AIAgent::SetBehaviorTreeEnabled(bool enabled) {
    engine::bt::BehaviorTree* tree = _behaviorTree.Get();
    if (tree == nullptr) {
        engine::Log::ErrorOnce("agent.noTree", Describe() + " has no behaviour tree, so it cannot think", this);
        return;
    }
    if (enabled) {
        tree->EnableBehavior();
    } else {
        tree->SetEnabled(false);
    }
}

void AIAgent::SetColliderEnabled(bool enabled) {
    if (engine::Collider* collider = Collider()) collider->SetEnabled(enabled);
}

void AIAgent::Reflect(engine::TypeBuilder<AIAgent>& t) {
    t.Base<Unit>()
        .Field("_agentType", &AIAgent::_agentType)
        .Field("_stats", &AIAgent::_stats)
        .Field("_behaviorTree", &AIAgent::_behaviorTree)
        .Field("_agentAnimator", &AIAgent::_agentAnimator)
        .Method("LevelUp", &AIAgent::LevelUp);
}

namespace {
const engine::TypeRegistrar<AIAgent> registrar("AIAgent");
}

}  // namespace vexa
