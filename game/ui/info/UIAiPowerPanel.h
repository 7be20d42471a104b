// `UIAiPowerPanel`: the five levels of one AI power type, with a tab per type to switch between them.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/types/AiPowerType.h"
#include "game/ui/info/UIAiPowerInfoButton.h"
#include "game/ui/info/UIStatLevelPanel.h"

namespace vexa {

class UIAiPowerPanel : public UIStatLevelPanel {
public:
    static constexpr int kMaxLevel = 5;

    // Called by the info page once the panel shows: the green power, or five locked cells before any AI power.
    void Initialize();
    void Setup(AiPowerType type);

    void OnGreenPowerClicked() { OnTabClicked(AiPowerType::Green); }
    void OnYellowPowerClicked() { OnTabClicked(AiPowerType::Yellow); }
    void OnPurplePowerClicked() { OnTabClicked(AiPowerType::Purple); }
    void OnRedPowerClicked() { OnTabClicked(AiPowerType::Red); }

    AiPowerType displayedAiPower() const { return _displayedAiPower; }
    UIAiPowerInfoButton* tab(AiPowerType type) const;

    static void Reflect(engine::TypeBuilder<UIAiPowerPanel>& t);

private:
    void OnTabClicked(AiPowerType type);
    void MakeCells(AiPowerType type);

    engine::Ref<UIAiPowerInfoButton> _greenPowerButton;
    engine::Ref<UIAiPowerInfoButton> _yellowPowerButton;
    engine::Ref<UIAiPowerInfoButton> _purplePowerButton;
    engine::Ref<UIAiPowerInfoButton> _redPowerButton;
    AiPowerType _displayedAiPower = AiPowerType::Green;
};

}  // namespace vexa
