/*
 * Links nodes into a tree in which each parent owns its children and each child points back.
 */
#include "framework/ai/Node.h"

namespace vexa::AIBehaviour {

Node::Node(std::vector<std::unique_ptr<Node>> childrenList) {
    for (auto& node : childrenList)
        Attach(std::move(node));
}

Node::State Node::Evaluate(float /*deltaTime*/) {
    return State::Failure;
}

void Node::DrawGizmos() {
    for (auto& child : children)
        child->DrawGizmos();
}

// The node must not be null, and its parent is set before the move empties the pointer.
void Node::Attach(std::unique_ptr<Node> node) {
    node->parent = this;
    children.push_back(std::move(node));
}

}  // namespace vexa::AIBehaviour
