#include "game/core/save/GeneralSave.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void GeneralSave::Reflect(engine::TypeBuilder<GeneralSave>& t) {
    t.Field("_appRated", &GeneralSave::_appRated).Field("_introShown", &GeneralSave::_introShown);
    t.Field("_playTime", &GeneralSave::_playTime);
    // The save store adds play time through this, by name, from below the game's code.
    t.Method("AddPlayTime", &GeneralSave::AddPlayTime);
}

namespace {
const engine::TypeRegistrar<GeneralSave> registrar("GeneralSave");
}

}  // namespace vexa
