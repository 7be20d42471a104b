// Evaluates every child in order until one fails (Failure). A running child does not stop the walk: the later
// children are still evaluated in the same update, and the sequence answers Running if any child was running.
#pragma once

#include "framework/ai/Node.h"

namespace vexa::AIBehaviour {

class Sequence : public Node {
public:
    using Node::Node;
    State Evaluate(float deltaTime) override;
};

}  // namespace vexa::AIBehaviour
