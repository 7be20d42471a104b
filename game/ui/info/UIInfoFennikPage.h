// `UIInfoFennikPage`: the info panel's player page: a button per upgradable stat, each opening its level panel, and
// the skins button opening the skin chooser.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/ui/info/UIInfoPanelButton.h"

namespace vexa {

class UIInfoFennikPage : public engine::Component {
public:
    // `onHidePanel` closes the info panel (a stat button with an upgrade to claim shows its building instead).
    void Init(std::function<void()> onHidePanel);

    void OnEvolutionClicked();
    void OnBreakPowerClicked();
    void OnGearClicked();
    void OnAiPowerClicked();
    void OnSkinsClicked();
    void OnLockedButtonClicked();

    UIInfoPanelButton* evolutionButton() const { return _evolutionButton.Get(); }
    UIInfoPanelButton* breakingPowerButton() const { return _breakingPowerButton.Get(); }
    UIInfoPanelButton* gearPowerButton() const { return _gearPowerButton.Get(); }
    UIInfoPanelButton* aiPowerButton() const { return _aiPowerButton.Get(); }

    static void Reflect(engine::TypeBuilder<UIInfoFennikPage>& t);

private:
    engine::Ref<UIInfoPanelButton> _evolutionButton;
    engine::Ref<UIInfoPanelButton> _breakingPowerButton;
    engine::Ref<UIInfoPanelButton> _gearPowerButton;
    engine::Ref<UIInfoPanelButton> _aiPowerButton;
};

}  // namespace vexa
