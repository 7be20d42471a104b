// `MinionTeleportSpot`: where a minion may be put down by a teleport: on a walkable cell of the navigation grid and
// clear of every solid collider but its own, so a jump never leaves it stuck in a wall, a crate or off the ground.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace vexa {

class MinionTeleportSpot {
public:
    // A cell centre farther than this from the asked point belongs to another patch of ground (behind a wall).
    static constexpr float kMaxSnapDistance = 1.0f;

    // Whether a minion (its own colliders under `self`) could stand at the point without touching a solid collider.
    static bool IsClear(engine::Vector3 point, const engine::Transform* self);
    // The walkable cell centre nearest the point when it lies within kMaxSnapDistance and is clear; none without a
    // scanned grid.
    static std::optional<engine::Vector3> FreeSpotAt(engine::Vector3 point, const engine::Transform* self);
    // Whether nothing solid stands between the anchor and the point (a wall the fan reached through).
    static bool InReachOf(engine::Vector3 point, engine::Vector3 anchor, const engine::Transform* self);
    // The first free spot in reach on the way from `wanted` to `anchor` (a point the caller knows is free to stand on,
    // such as where the player stands), tried at steps of about half a cell; the anchor itself when nothing on the way
    // is.
    static engine::Vector3 FreeSpotToward(engine::Vector3 wanted, engine::Vector3 anchor,
                                          const engine::Transform* self);
};

}  // namespace vexa
