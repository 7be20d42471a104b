// `AIAgent`: a unit run by a behaviour tree: its stats read at its level, its modules by kind and its agent parts
// found in its children. It initialises itself when its object wakes; the kinds say on which side it fights and
// where the world registry lists it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/bt/Variable.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/actors/agents/Module.h"
#include "game/actors/targets/Unit.h"
#include "game/core/types/AgentType.h"

namespace engine {
class Template;
class Transform;
namespace bt {
class BehaviorTree;
}
}  // namespace engine

namespace vexa {

class AgentAnimator;
class AgentComponent;
class AgentStats;
class IPointOfInterestProvider;
class ITeleporter;

class AIAgent : public Unit {
public:
    // Raised with the new level.
    engine::Event<int> LevelledUp;
    // Raised with the agent's new target, null when it lost one.
    engine::Event<vexa::Target*> TargetChanged;

    AIAgent();

    // The agent template of the type from the units database, made as the next overload makes it; null (with an
    // error naming the type) when the database has none.
    static AIAgent* Create(vexa::AgentType type, engine::Vector3 position, engine::Quaternion rotation,
                           engine::Transform* parent = nullptr);
    // The template made at the position and rotation under `parent`, by default under the current level; it
    // initialises itself as it wakes, already in place. Null (with an error naming the template) when the template
    // carries no agent.
    static AIAgent* Create(const engine::Template& agentTemplate, engine::Vector3 position, engine::Quaternion rotation,
                           engine::Transform* parent = nullptr);

    vexa::AgentType AgentType() const { return _agentType; }
    virtual int Level() const { return 0; }
    // The physics layer on which this agent looks for enemies.
    virtual int EnemyLayer() const = 0;
    AgentStats* Stats() const { return _stats.Get(); }
    engine::bt::BehaviorTree* BehaviorTree() const { return _behaviorTree.Get(); }
    AgentAnimator* Animator() const { return _agentAnimator.Get(); }
    const std::map<Module::Type, engine::Ref<Module>>& Modules() const { return _modules; }
    // The module of that kind, or null.
    Module* GetModule(Module::Type type) const;
    // As GetModule, for callers that cannot do without it: a missing one is reported once, naming the agent.
    Module* RequireModule(Module::Type type) const;
    IPointOfInterestProvider* PointOfInterestProvider() const { return _pointOfInterestProvider.get(); }
    void SetPointOfInterestProvider(std::shared_ptr<IPointOfInterestProvider> provider);
    // Null once the target is destroyed.
    vexa::Target* CurrentTarget() const { return _target.Get(); }
    const std::vector<engine::Ref<AgentComponent>>& AgentComponents() const { return _agentComponents; }

    int MaxHealth() const override;

    // Runs once as the object wakes; kinds that override it call this one first.
    virtual void Init();
    virtual void Register(engine::Component& registryObject) = 0;
    virtual void Unregister(engine::Component& registryObject) = 0;
    // Through the agent's teleporter, when it has one; the direction is for kinds that turn.
    virtual void Teleport(engine::Vector3 position, engine::Vector3 direction);
    virtual engine::Vector3 GetLookDirection() const;
    // Whether the agent is a stationary gunner, for the tree tasks meant only for those.
    virtual bool IsStationary() const { return false; }
    virtual void LevelUp();

    // Raises `TargetChanged` only when the target really changes (a destroyed target counts as none).
    void SetTarget(vexa::Target* target);
    // Writes a variable of the agent's tree; false (reported once) without a tree or for a name it does not have.
    bool SetVariable(const std::string& variableName, const engine::bt::VariableValue& value);
    bool SetVariable(const std::string& variableName, engine::Object* value);
    void UpdateComponents();
    void ResetComponents();

    void ToggleActive(bool active) override;
    void CollectComponents() override;

    void Awake() override;

    static void Reflect(engine::TypeBuilder<AIAgent>& t);

protected:
    void OnDeath(const IAttackInfoProvider& attack) override;
    // "Name" of the agent's object, for messages.
    std::string Describe() const;

    vexa::AgentType _agentType = vexa::AgentType::Undefined;
    engine::Ref<AgentStats> _stats;
    engine::Ref<engine::bt::BehaviorTree> _behaviorTree;
    engine::Ref<AgentAnimator> _agentAnimator;

private:
    void BuildModules();
    void BuildComponents();
    void SetBehaviorTreeEnabled(bool enabled);
    void SetColliderEnabled(bool enabled);

    std::map<Module::Type, engine::Ref<Module>> _modules;
    std::shared_ptr<IPointOfInterestProvider> _pointOfInterestProvider;
    engine::Ref<vexa::Target> _target;
    std::vector<engine::Ref<AgentComponent>> _agentComponents;
    // The component that is the teleporter; read through a cast so a destroyed one counts as none.
    engine::Ref<AgentComponent> _teleporter;
    bool _initialized = false;
};

}  // namespace vexa
