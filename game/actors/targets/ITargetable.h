// `ITargetable`: a component that stands for a `Target` (a marker on one of its colliders, say, or the target itself).
#pragma once

namespace vexa {

class Target;

class ITargetable {
public:
    virtual ~ITargetable() = default;
    // Null when none is authored or it is gone.
    vexa::Target* Target() const { return TargetableTarget(); }

protected:
    // A class cannot declare a member named after itself, so `Target` could not override `Target()`; every kind
    // answers here instead.
    virtual vexa::Target* TargetableTarget() const = 0;
};

}  // namespace vexa
