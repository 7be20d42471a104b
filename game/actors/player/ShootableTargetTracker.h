// `ShootableTargetTracker`: the shootable targets inside one of the player's trigger spheres. A target reached through
// several colliders is listed once per collider, so each exit takes out one; a death takes it out at once.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace vexa {

class Target;

class ShootableTargetTracker {
public:
    ShootableTargetTracker() = default;
    ShootableTargetTracker(const ShootableTargetTracker&) = delete;
    ShootableTargetTracker& operator=(const ShootableTargetTracker&) = delete;
    ~ShootableTargetTracker();

    // The target of the `ShootableTarget` on the collider's own object, or null.
    static Target* TargetOf(const engine::Collider& collider);

    void Add(Target& target);
    void Remove(Target& target);
    void Clear();

    bool Empty() const;
    bool AnyViable() const;
    bool AnyActive() const;
    int Count() const;

private:
    void OnDied(Target& target);

    std::vector<engine::Ref<Target>> _targets;
};

}  // namespace vexa
