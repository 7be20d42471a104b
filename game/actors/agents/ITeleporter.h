// `ITeleporter`: the agent part that can put its agent somewhere else at once (its movement).
#pragma once

#include "engine/core/Math.h"

namespace vexa {

class ITeleporter {
public:
    virtual ~ITeleporter() = default;
    virtual void Teleport(engine::Vector3 position) = 0;
};

}  // namespace vexa
