// `UIAiPowerUpgrade`: the widget of an AI power upgrade: the power's icon, name and description, the player's AI power
// now and after it, and whether the claim brought a new power or raised one.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/AiPowerInfo.h"
#include "game/core/types/AiPowerType.h"
#include "game/ui/buildings/UIBuildingAction.h"

namespace vexa {

class UIAiPowerUpgrade : public UIBuildingAction {
public:
    static constexpr const char* LevelFormat = "LVL {0}";
    static constexpr const char* UnlockDescriptionFormat = "<color=white>NEW ITEM:</color> {0}";
    static constexpr const char* UpgradeDescriptionFormat = "<color=white>UPGRADED</color> {0}";

    void Setup() override;
    void SetAiPowerType(AiPowerType type);
    void UpdateCurrentState() override;
    void ShowClaimResult() override;

    AiPowerType aiPowerType() const { return _aiPowerType; }
    const AiPowerInfo& info() const { return _info; }

    static void Reflect(engine::TypeBuilder<UIAiPowerUpgrade>& t);

private:
    std::vector<engine::Ref<engine::Image>> _upgradeIconImages;
    engine::Ref<engine::Text> _upgradeNameLabel;
    engine::Ref<engine::Text> _upgradeDescriptionLabel;
    engine::Ref<engine::Text> _currentRunetechLevelLabel;
    engine::Ref<engine::Text> _nextRunetechLevelLabel;
    engine::Ref<engine::Text> _levelUpgradedLabel;
    engine::Ref<engine::Text> _finalDescription;
    AiPowerType _aiPowerType{};
    AiPowerInfo _info;
};

}  // namespace vexa
