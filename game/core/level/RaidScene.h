// The root of a raid scene, loaded next to the base once the player has earned it.
#pragma once

#include "game/core/level/VexaScene.h"

namespace vexa {

class RaidScene : public VexaScene {
public:
    void Init(SceneSave& save) override;

    static void Reflect(engine::TypeBuilder<RaidScene>& t);
};

}  // namespace vexa
