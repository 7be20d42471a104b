// Something flying interface icons head for (a currency counter, a requirement cell), which holds back part of its
// shown value while icons carrying it are in the air.
#pragma once

#include "engine/core/Math.h"

namespace vexa {

template <class T>
class IResourceTarget {
public:
    virtual ~IResourceTarget() = default;
    // The world point in interface space that icons fly to.
    virtual engine::Vector3 Position() const = 0;
    virtual void Reserve(T value) = 0;
    // An icon carrying `value` has landed.
    virtual void Release(T value, bool animate = false) = 0;
};

}  // namespace vexa
