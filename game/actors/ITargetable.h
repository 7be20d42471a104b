// `ITargetable`: a component that stands for a `Target` (a marker on one of its colliders, say).
#pragma once

namespace vexa {

class Target;

class ITargetable {
public:
    virtual ~ITargetable() = default;
    // Null when none is authored or it is gone.
    virtual vexa::Target* Target() const = 0;
};

}  // namespace vexa
