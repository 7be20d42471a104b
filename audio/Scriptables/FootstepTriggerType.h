// A kind of ground (grass, wood, stone), told apart by the asset itself.
#pragma once

#include "audio/Scriptables/TriggerType.h"

namespace vexa {

class FootstepTriggerType : public TriggerType {
public:
    static void Reflect(engine::TypeBuilder<FootstepTriggerType>& t);
};

}  // namespace vexa
