// The first child that answers Running or Success decides; later children are not evaluated. No such child (or
// none at all): Failure.
#pragma once

#include "framework/ai/Node.h"

namespace vexa::AIBehaviour {

class Selector : public Node {
public:
    using Node::Node;
    State Evaluate(float deltaTime) override;
};

}  // namespace vexa::AIBehaviour
