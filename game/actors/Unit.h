// `Unit`: the base of moving characters, the player and the agents.
#pragma once

#include "game/actors/Target.h"

namespace vexa {

class Unit : public Target {
public:
    static void Reflect(engine::TypeBuilder<Unit>& t);
};

}  // namespace vexa
