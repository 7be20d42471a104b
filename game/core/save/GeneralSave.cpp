#include "game/core/save/GeneralSave.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void GeneralSave::Reflect(engine::TypeBuilder<GeneralSave>& t) {
    // The base is how the save store, below the game's code, finds the record that counts play time.
    t.Base<IPlayTimeRecord>();
    t.Field("_appRated", &GeneralSave::_appRated).Field("_introShown", &GeneralSave::_introShown);
    t.Field("_playTime", &GeneralSave::_playTime);
}

namespace {
const engine::TypeRegistrar<GeneralSave> registrar("GeneralSave");
}

}  // namespace vexa
