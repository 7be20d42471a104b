/*
 * Exposes the mesh and material names to reflection under their field names; neither is looked up
 * here.
 */
#include "game/actors/agents/HumanoidSkinData.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void HumanoidSkinData::Reflect(engine::TypeBuilder<HumanoidSkinData>& t) {
    t.Field("_mesh", &HumanoidSkinData::_mesh).Field("_material", &HumanoidSkinData::_material);
}

namespace {
const engine::TypeRegistrar<HumanoidSkinData> registrar("HumanoidSkinData");
}

}  // namespace vexa
