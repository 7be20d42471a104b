// The timed power-ups, checked each frame. Nothing grants one until power-ups are built.
#pragma once

#include "framework/core/IUpdatable.h"

namespace vexa {

class PowerUpManager : public IUpdatable {
public:
    void GameUpdate(float) override {}
};

}  // namespace vexa
