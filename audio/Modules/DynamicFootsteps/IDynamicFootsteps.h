// What game code asks of the footsteps module: the point it follows, and playing the footstep of the ground there.
#pragma once

namespace engine {
class Transform;
}

namespace vexa {

class IDynamicFootsteps {
public:
    virtual ~IDynamicFootsteps() = default;
    virtual engine::Transform* ParentTransform() const = 0;
    virtual void SetParentTransform(engine::Transform* parent) = 0;
    virtual void PlayCurrentFootstep() = 0;
};

}  // namespace vexa
