// `AIAgent`: a unit run by a behaviour tree; its agent parts hang off it.
#pragma once

#include "engine/core/Event.h"
#include "game/actors/Unit.h"

namespace vexa {

class AIAgent : public Unit {
public:
    // Raised with the agent's new target, null when it lost one.
    engine::Event<vexa::Target*> TargetChanged;

    static void Reflect(engine::TypeBuilder<AIAgent>& t);
};

}  // namespace vexa
