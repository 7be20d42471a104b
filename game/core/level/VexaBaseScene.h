// The root of the home base scene.
#pragma once

#include "game/core/level/VexaScene.h"

namespace vexa {

class VexaBaseScene : public VexaScene {
public:
    void Init(SceneSave& save) override;

    static void Reflect(engine::TypeBuilder<VexaBaseScene>& t);
};

}  // namespace vexa
