// What an animated object's own footstep detector offers its animation events.
#pragma once

namespace vexa {

class IDynamicFootstepsNode {
public:
    virtual ~IDynamicFootstepsNode() = default;
    virtual void PlayCurrentFootstep() = 0;
};

}  // namespace vexa
