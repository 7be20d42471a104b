#include "game/core/level/VexaBaseScene.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

// The egg collection display lives in a higher layer and takes the level's main camera itself when it starts.
void VexaBaseScene::Init(SceneSave& save) {
    VexaScene::Init(save);
}

void VexaBaseScene::Reflect(engine::TypeBuilder<VexaBaseScene>& t) {
    t.Base<VexaScene>();
}

namespace {
const engine::TypeRegistrar<VexaBaseScene> registrar("VexaBaseScene");
}

}  // namespace vexa
