// Runs its children in order until one fails (the sequence fails) or all succeed; a running child is ticked again
// on the next update, where the sequence resumes.
#pragma once

#include <cstddef>

#include "engine/bt/Node.h"

namespace engine::bt {

class Sequence : public Node {
public:
    void OnStart() override { current_ = 0; }
    TaskStatus OnTick() override;

private:
    std::size_t current_ = 0;
};

}  // namespace engine::bt
