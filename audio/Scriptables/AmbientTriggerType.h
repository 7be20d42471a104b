// A kind of ambient area (a base, a cave, a field), told apart by the asset itself.
#pragma once

#include "audio/Scriptables/TriggerType.h"

namespace vexa {

class AmbientTriggerType : public TriggerType {
public:
    static void Reflect(engine::TypeBuilder<AmbientTriggerType>& t);
};

}  // namespace vexa
