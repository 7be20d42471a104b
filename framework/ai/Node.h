// A node of the framework's minimal behaviour tree: its last answer, its parent and the children it owns. The base
// answers Failure; the composites decide from their children.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::AIBehaviour {

class Node {
public:
    enum class State : std::int32_t { Running = 0, Success = 1, Failure = 2 };

    State state = State::Running;
    // The node that owns this one (children live as long as their parent); null for the root.
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;

    Node() = default;
    explicit Node(std::vector<std::unique_ptr<Node>> childrenList);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    // The base answers Failure and leaves `state` as it was.
    virtual State Evaluate(float deltaTime);
    // Editor drawing: the base passes it to every child in order.
    virtual void DrawGizmos();

    void Attach(std::unique_ptr<Node> node);
};

}  // namespace vexa::AIBehaviour
