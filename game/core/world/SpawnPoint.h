// An empty marker placed where something spawns.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class SpawnPoint : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SpawnPoint>& t);
};

}  // namespace vexa
