// A component that builds its root node on its first update through SetupTree and evaluates it once per update. It
// does not register itself: its owner adds it to the scene manager's update set or calls GameUpdate.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "framework/ai/Node.h"
#include "framework/core/IUpdatable.h"

namespace vexa::AIBehaviour {

class BehaviourTree : public engine::Component, public IUpdatable {
public:
    // While SetupTree gives no root, it is asked again on every update.
    void GameUpdate(float deltaTime) override;
    // The editor's gizmo pass.
    void OnDrawGizmos();

protected:
    virtual std::unique_ptr<Node> SetupTree() = 0;

    std::unique_ptr<Node> _root;
};

}  // namespace vexa::AIBehaviour
