// Runs its children in order until one succeeds (the selector succeeds) or all fail; a running child is ticked
// again on the next update, where the selector resumes.
#pragma once

#include <cstddef>

#include "engine/bt/Node.h"

namespace engine::bt {

class Selector : public Node {
public:
    void OnStart() override { current_ = 0; }
    TaskStatus OnTick() override;

private:
    std::size_t current_ = 0;
};

}  // namespace engine::bt
