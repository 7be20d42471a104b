// Ticks every unfinished child on each update: fails as soon as one child fails (ending the others still running),
// succeeds once all have succeeded.
#pragma once

#include <vector>

#include "engine/bt/Node.h"

namespace engine::bt {

class Parallel : public Node {
public:
    void OnStart() override { results_.assign(children_.size(), TaskStatus::Running); }
    TaskStatus OnTick() override;

private:
    std::vector<TaskStatus> results_;
};

}  // namespace engine::bt
