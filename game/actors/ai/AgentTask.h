// The base of the agents' tree tasks: what they all mean by own position and forward, the frame time their timers
// count down by, and the few vector steps several of them share.
#pragma once

#include "engine/bt/Task.h"
#include "engine/core/Math.h"

namespace vexa {

class AgentPathFollower;

class AgentTask : public engine::bt::Task {
protected:
    // The agent animator's layers for one-shot clips and for attacks.
    static constexpr int kOneShotLayer = 4;
    static constexpr int kAttackLayer = 2;

    // Switching the path follower off holds the agent where it is; on resumes its walk.
    static void SwitchPathFollower(AgentPathFollower* follower, bool on);
    engine::Vector3 OwnPosition() const;
    engine::Vector3 OwnForward() const;
    // Scaled: stands still while the time scale is 0.
    static float FrameTime();
    // The closest point of the nearest walkable node, or the point itself when there is no graph.
    static engine::Vector3 NearestWalkable(engine::Vector3 point);
};

}  // namespace vexa
