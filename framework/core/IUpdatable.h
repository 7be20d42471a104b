// An object updated once per frame by a scene manager, with the frame's scaled time.
#pragma once

namespace vexa {

class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void GameUpdate(float deltaTime) = 0;
};

}  // namespace vexa
