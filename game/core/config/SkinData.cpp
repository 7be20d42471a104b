/*
 * Binds a skin's fields and its ObtainingWay values to their content names. A field absent from
 * this list has no binding here and would keep its default from the header.
 */
#include "game/core/config/SkinData.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void SkinData::Reflect(engine::TypeBuilder<SkinData>& t) {
    t.Field("_skinType", &SkinData::_skinType)
        .Field("_obtainingWay", &SkinData::_obtainingWay)
        .Field("_achievementType", &SkinData::_achievementType)
        .Field("_unlockedByDefault", &SkinData::_unlockedByDefault)
        .Field("_skinName", &SkinData::_skinName)
        .Field("_skinIcon", &SkinData::_skinIcon)
        .Field("_skinBackground", &SkinData::_skinBackground)
        .Field("_parentEffect", &SkinData::_parentEffect)
        .Field("_headEffect", &SkinData::_headEffect)
        .Field("_bodyEffect", &SkinData::_bodyEffect)
        .Field("_neckAttachments", &SkinData::_neckAttachments)
        .Field("_mesh", &SkinData::_mesh)
        .Field("_materials", &SkinData::_materials)
        .Field("_scale", &SkinData::_scale);
}

namespace {
// The enum is nested and public, so this registrar outside the class can name it. A value added to
// the enum needs its name added here as well.
const engine::EnumRegistrar<SkinData::ObtainingWay> obtainingWayRegistrar(
    "SkinData.ObtainingWay",
    {{"Achievement", SkinData::ObtainingWay::Achievement}, {"Granted", SkinData::ObtainingWay::Granted}});
const engine::TypeRegistrar<SkinData> registrar("SkinData");
}  // namespace

}  // namespace vexa
