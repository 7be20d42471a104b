/*
 * Adds a power type to the stat level cell, so that LevelIcon can choose the icon family by type
 * and the level within it.
 */
#include "game/ui/info/UIAiPowerCell.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/config/PlayerStatsIconDatabase.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIAiPowerCell> registrar("UIAiPowerCell");
}

SpriteRef UIAiPowerCell::LevelIcon(const PlayerStatsIconDatabase& icons, int level) const {
    switch (_powerType) {
        case AiPowerType::Green:
            return icons.GetAiMaskIcon(level);
        case AiPowerType::Purple:
            return icons.GetAiShieldIcon(level);
        case AiPowerType::Red:
            return icons.GetAiFlamethrowerIcon(level);
        case AiPowerType::Yellow:
            return icons.GetAiThunderIcon(level);
    }
    // Reached when the type matches no case, giving a default SpriteRef instead of another power's
    // icon.
    return SpriteRef();
}

void UIAiPowerCell::Init(int level, int powerLevel, int maxLevels, AiPowerType powerType) {
    // The type is stored before the base Init, so that a LevelIcon call made during it uses the
    // new type and not the previous one.
    _powerType = powerType;
    UIStatLevelCell::Init(level, powerLevel, maxLevels);
}

void UIAiPowerCell::Reflect(engine::TypeBuilder<UIAiPowerCell>& t) {
    // The inherited members are registered under this cell's own field names, which differ from
    // the C++ names: _bar, for example, is known as _aiPowerBar.
    t.Base<UIStatLevelCell>()
        .Field("_aiPowerBar", &UIAiPowerCell::_bar)
        .Field("_aiPowerActiveBar", &UIAiPowerCell::_activeBar)
        .Field("_selected", &UIAiPowerCell::_mark);
}

}  // namespace vexa
