// Something the quest path line can lead to: the end is a scene object's transform, or none.
#pragma once

namespace engine {
class Transform;
}

namespace vexa {

class IPathEndPoint {
public:
    virtual ~IPathEndPoint() = default;
    virtual engine::Transform* GetTarget() const = 0;
};

}  // namespace vexa
