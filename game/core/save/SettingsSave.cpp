/*
 * Maps the three switches to their stored names, each as its own boolean field, and registers the
 * type by name.
 */
#include "game/core/save/SettingsSave.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void SettingsSave::Reflect(engine::TypeBuilder<SettingsSave>& t) {
    t.Field("_music", &SettingsSave::_music).Field("_sounds", &SettingsSave::_sounds);
    t.Field("_haptics", &SettingsSave::_haptics);
}

namespace {
const engine::TypeRegistrar<SettingsSave> registrar("SettingsSave");
}

}  // namespace vexa
