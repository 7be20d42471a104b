// Scene references the tutorial may use: where the first human spawns.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/world/SpawnPoint.h"

namespace vexa {

class TutorialReferences : public engine::Component {
public:
    engine::Ref<SpawnPoint> firstHumanSpawnPoint;
    void Init() {}
    static void Reflect(engine::TypeBuilder<TutorialReferences>& t);
};

}  // namespace vexa
