// The base of the tasks that start a behaviour sub-tree taken from the current attack: the runtime's sub-tree start
// on an instance of the attack's sub-tree template, made once per template as a child of the agent and reused.
#pragma once

#include <map>
#include <string>

#include "engine/bt/StartSubTree.h"
#include "engine/bt/TaskRegistrar.h"
#include "engine/core/Ref.h"
#include "game/actors/ai/SharedVariables.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace vexa {

class AttackSubTreeStarter : public engine::bt::StartSubTree {
public:
    SharedAttackData attackData;

    void OnStart() override;
    // Failure when the attack's sub-tree could not be started (no template, or one without a tree that builds).
    engine::bt::TaskStatus OnTick() override;

    template <class T>
    static void ReflectAttackStarter(engine::bt::TaskBuilder<T>& t) {
        ReflectStarter(t);
        t.Input("attackData", &AttackSubTreeStarter::attackData);
    }

protected:
    // The attack's template of this starter's sub-tree, or null.
    virtual engine::Template* SubTreeOf(const AttackData& attack) const = 0;
    // Which sub-tree, for messages ("attack behaviour").
    virtual const char* What() const = 0;
    // Stops the sub-tree and lets it go: the attack and post-attack starters do this on pause and on resume.
    void DropSubTree();

private:
    engine::SceneObject* InstanceOf(const engine::Template& subTree, const AttackData& attack);
    void Report(const AttackData& attack, const engine::Template& subTree, const std::string& problem) const;

    std::map<const engine::Template*, engine::Ref<engine::SceneObject>> _subTreePool;
    // Whether the start put an instance whose tree builds in the sub-tree variable.
    bool _startedFromAttack = false;
};

}  // namespace vexa
