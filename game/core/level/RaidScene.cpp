#include "game/core/level/RaidScene.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void RaidScene::Init(SceneSave& save) {
    VexaScene::Init(save);
}

void RaidScene::Reflect(engine::TypeBuilder<RaidScene>& t) {
    t.Base<VexaScene>();
}

namespace {
const engine::TypeRegistrar<RaidScene> registrar("RaidScene");
}

}  // namespace vexa
