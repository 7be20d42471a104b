// Runs its child again each time it finishes, one run per update at most: `count` times (then it succeeds) or for
// ever; with `endOnFailure` a failed run ends the repeater with failure.
#pragma once

#include "engine/bt/Node.h"

namespace engine::bt {

class Repeater : public Node {
public:
    int count = 1;
    bool forever = false;
    bool endOnFailure = false;

    void OnStart() override { runs_ = 0; }
    TaskStatus OnTick() override;
    // Runs finished since the repeater started.
    int runs() const { return runs_; }

private:
    int runs_ = 0;
};

}  // namespace engine::bt
