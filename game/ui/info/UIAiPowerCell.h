// `UIAiPowerCell`: one level of an AI power type in the AI-power panel, with that type's icons.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/types/AiPowerType.h"
#include "game/ui/info/UIStatLevelCell.h"

namespace vexa {

class UIAiPowerCell : public UIStatLevelCell {
public:
    void Init(int level, int powerLevel, int maxLevels, AiPowerType powerType);
    AiPowerType powerType() const { return _powerType; }

    static void Reflect(engine::TypeBuilder<UIAiPowerCell>& t);

protected:
    SpriteRef LevelIcon(const PlayerStatsIconDatabase& icons, int level) const override;

private:
    AiPowerType _powerType = AiPowerType::Green;
};

}  // namespace vexa
