// `BlinkSettingsDatabase`: the blink presets by blink type, and the materials whose shader shows a blink.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/core/config/BlinkSettings.h"
#include "game/core/types/BlinkType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class BlinkSettingsDatabase : public engine::DataAsset {
public:
    // Null when the type has no preset (blinkers then use their own default).
    const vexa::BlinkSettings* GetBlinkSettings(BlinkType type) const;

    // The shader properties a blinking material has: 0 to 1 toward the colour.
    static constexpr const char* BlinkValueProperty = "_BlinkValue";
    static constexpr const char* BlinkColorProperty = "_BlinkColor";

    // Declares the materials whose shader shows a blink.
    void OnLoaded() override;

    static void Reflect(engine::TypeBuilder<BlinkSettingsDatabase>& t);

private:
    std::map<BlinkType, vexa::BlinkSettings> _blinkSettings;
    std::vector<std::string> _blinkMaterials;
};

}  // namespace vexa
