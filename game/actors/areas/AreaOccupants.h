// The targets standing in a trigger area, shared by the damage areas and the area spells: a target counts once
// however many of its colliders touch the area, leaves when its last one does or when it dies, and stays listed
// (no longer inside) until the area's next `RemoveLeft`, so a pass over the area never sees the list change.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/actors/areas/BuffInfo.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace vexa {

class Target;

class AreaOccupants {
public:
    AreaOccupants() = default;
    AreaOccupants(const AreaOccupants&) = delete;
    AreaOccupants& operator=(const AreaOccupants&) = delete;
    // Stops following the deaths of the targets still inside.
    ~AreaOccupants();

    // The target on the collider's own object when that object's layer is in `layers`; null otherwise.
    static Target* TargetOn(engine::Collider& collider, engine::LayerMask layers);

    // The colliders on `object` pair with no collider outside `layers`: an area or a shot takes no one else, and in
    // a crowd it would otherwise pair with each one standing in it, frame after frame.
    static void TouchOnly(engine::SceneObject& object, engine::LayerMask layers);

    // `collider` of `target` came in. True when the target was not inside: it starts with a new BuffInfo (time 0,
    // the movement component of the collider's object) and its death is followed. False for another collider of a
    // target inside already.
    bool Enter(Target& target, engine::Collider& collider);
    // A collider of `target` went out; with its last one the target has left.
    void Exit(Target& target);
    // Forgets the targets that left or died since the last call, and those destroyed.
    void RemoveLeft();
    void Clear();

    // The targets inside now, as a copy: hits may kill, and a death changes who is inside.
    std::vector<engine::Ref<Target>> Inside() const;
    int Count() const;
    // Null when the target is not inside.
    const BuffInfo* Find(const Target& target) const;

    // Adds `dt` to the time in the area of every target inside, and calls `beyond` for each one inside for longer
    // than `delay` (a target an earlier call killed is passed over).
    void AddTimeInside(float dt, float delay, const std::function<void(Target&)>& beyond);

private:
    struct Entry {
        engine::Ref<Target> target;
        BuffInfo info;
        // Colliders of the target inside; 0 once it has left or died.
        int colliders = 0;
    };

    Entry* Inner(const Target& target);
    void Leave(Entry& entry);
    void OnTargetDied(Target& target);

    std::vector<Entry> entries_;
};

}  // namespace vexa
