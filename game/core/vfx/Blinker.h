// `Blinker`: flashes the renderers under its object (those whose material has the blink properties) with a colour,
// through each renderer's property block, and puts their own blocks back afterwards.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/tween/Tween.h"
#include "game/core/config/BlinkSettings.h"
#include "game/core/config/BlinkSettingsDatabase.h"
#include "game/core/types/BlinkType.h"

namespace engine {
class Renderer;
}

namespace vexa {

class Blinker : public engine::Component {
public:
    static constexpr const char* BlinkValueProperty = BlinkSettingsDatabase::BlinkValueProperty;
    static constexpr const char* BlinkColorProperty = BlinkSettingsDatabase::BlinkColorProperty;

    // Null settings: the `Default` preset. An endless blink that runs keeps running.
    void Blink(const BlinkSettings* settings);
    void Blink();
    void BlinkForever();
    void ClearBlink();
    void ResetToDefault();
    // Looks up the property ids and collects the renderers again (added to those already found).
    void Init();

    bool IsBlinking() const { return _blinkTween.IsActive(); }
    const std::vector<engine::Ref<engine::Renderer>>& Renderers() const { return _renderers; }

    // The preset of the type from the game's blink database; the default shape when it has none.
    static BlinkSettings GetSettings(BlinkType type);

    void Awake() override;

    static void Reflect(engine::TypeBuilder<Blinker>& t);

private:
    void CollectRenderers();
    void Apply(float value, const engine::Color& color);

    engine::Tween _blinkTween;
    int _blinkLoopCount = 0;
    int _blinkValuePropertyId = 0;
    int _blinkColorPropertyId = 0;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    // Keyed by the renderer's instance id: a block as the renderer had it before any blink.
    std::map<int, engine::MaterialPropertyBlock> _propertyBlockCache;
};

}  // namespace vexa
