// Objects waiting for the end-of-frame destroy point, some first for a delay of scaled time.
#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine {

class DestroyQueue {
public:
    // A second request for an object already waiting is ignored; a delayed one joins when its time has come.
    void Request(Object* object, float delay);

private:
    friend class Engine;
    // The frame's destroy point: the one place objects are freed.
    void Process();
    void Reset();

    struct TimedDestroy {
        ObjectHandle handle;
        double due;
    };
    std::vector<ObjectHandle> pending_;
    std::vector<TimedDestroy> timed_;
};

}  // namespace engine
