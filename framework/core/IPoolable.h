// A pooled component that resets itself when it is taken from its pool and when it goes back.
#pragma once

namespace vexa {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawn() = 0;
    virtual void OnReturn() = 0;
};

}  // namespace vexa
