#include "game/core/save/GeneralSave.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void GeneralSave::Reflect(engine::TypeBuilder<GeneralSave>& t) {
    t.Field("_appRated", &GeneralSave::_appRated).Field("_introShown", &GeneralSave::_introShown);
    t.Field("_playTime", &GeneralSave::_playTime);
}

namespace {
const engine::TypeRegistrar<GeneralSave> registrar("GeneralSave");
}

}  // namespace vexa
