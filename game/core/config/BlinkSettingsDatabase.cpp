/*
 * Serves blink presets by type and, once its data is loaded, declares the blink properties on each
 * listed material. The shader and tint declarations use the same two property names, so both refer
 * to the same blink.
 */
#include "game/core/config/BlinkSettingsDatabase.h"

#include "engine/app/MaterialTint.h"
#include "engine/app/Shader.h"
#include "engine/reflect/Reflect.h"
#include "game/core/config/ConfigLookup.h"

namespace vexa {

const vexa::BlinkSettings* BlinkSettingsDatabase::GetBlinkSettings(BlinkType type) const {
    return ConfigLookup::FindStored(_blinkSettings, type);
}

// Needs _blinkMaterials filled in already; an empty list declares nothing.
void BlinkSettingsDatabase::OnLoaded() {
    // Once per load, as the shader assets would: these materials' shaders have the blink a blinker sets.
    for (const std::string& material : _blinkMaterials) {
        engine::Shader::DeclareMaterial(material, {BlinkValueProperty, BlinkColorProperty});
        engine::MaterialTint::Declare(material, BlinkValueProperty, BlinkColorProperty);
    }
}

void BlinkSettingsDatabase::Reflect(engine::TypeBuilder<BlinkSettingsDatabase>& t) {
    t.Field("_blinkSettings", &BlinkSettingsDatabase::_blinkSettings)
        .Field("_blinkMaterials", &BlinkSettingsDatabase::_blinkMaterials);
}

namespace {
const engine::TypeRegistrar<BlinkSettingsDatabase> registrar("BlinkSettingsDatabase");
}

}  // namespace vexa
