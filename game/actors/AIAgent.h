// `AIAgent`: a unit run by a behaviour tree; its agent parts hang off it.
#pragma once

#include "game/actors/Unit.h"

namespace vexa {

class AIAgent : public Unit {
public:
    static void Reflect(engine::TypeBuilder<AIAgent>& t);
};

}  // namespace vexa
