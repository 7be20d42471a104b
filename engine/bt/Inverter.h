// Answers success when its child fails and failure when it succeeds; running passes through.
#pragma once

#include "engine/bt/Node.h"

namespace engine::bt {

class Inverter : public Node {
public:
    TaskStatus OnTick() override;
};

}  // namespace engine::bt
