// `Soldier`: a human agent authored as a soldier; it behaves as any human.
#pragma once

#include "game/actors/agents/HumanAgent.h"

namespace vexa {

class Soldier : public HumanAgent {
public:
    static void Reflect(engine::TypeBuilder<Soldier>& t);
};

}  // namespace vexa
