#include "game/core/config/BlinkSettingsDatabase.h"

#include "engine/reflect/Reflect.h"
#include "game/core/config/ConfigLookup.h"

namespace vexa {

const vexa::BlinkSettings* BlinkSettingsDatabase::GetBlinkSettings(BlinkType type) const {
    return ConfigLookup::FindStored(_blinkSettings, type);
}

void BlinkSettingsDatabase::Reflect(engine::TypeBuilder<BlinkSettingsDatabase>& t) {
    t.Field("_blinkSettings", &BlinkSettingsDatabase::_blinkSettings)
        .Field("_blinkMaterials", &BlinkSettingsDatabase::_blinkMaterials);
}

namespace {
const engine::TypeRegistrar<BlinkSettingsDatabase> registrar("BlinkSettingsDatabase");
}

}  // namespace vexa
