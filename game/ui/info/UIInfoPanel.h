// `UIInfoPanel`: the player's info screen, with the player page and the squad page as tabs. The squad tab is locked
// until a minion is unlocked, and the panel always opens on the player page.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Text.h"
#include "framework/ui/Panel.h"
#include "game/ui/info/UIInfoFennikPage.h"
#include "game/ui/info/UIInfoPanelState.h"
#include "game/ui/info/UIInfoTabButton.h"
#include "game/ui/squad/UIInfoSquadPage.h"

namespace vexa {

class UIInfoPanel : public Panel {
public:
    using State = UIInfoPanelState;
    static constexpr int kCurrencyBarSorting = -500;

    void Init() override;
    void Show(bool animate = true) override;
    void Hide(bool animate = false) override;
    void OnDestroy() override;
    std::shared_ptr<const ICurrenciesSettings> GetCurrenciesSettings() const override;

    void SetState(State state);
    // Rebuilds the squad page and locks its tab, back on the player page, while no minion is unlocked.
    void UpdateSquadDisplay();
    // Bound to the close button.
    void OnCloseClicked();

    State state() const { return _state; }
    std::string title() const;
    UIInfoSquadPage* squadPage() const { return _squadPage.Get(); }
    UIInfoFennikPage* fennikPage() const { return _fennikContainer.Get(); }
    UIInfoTabButton* fennikTab() const { return _fennikTabButton.Get(); }
    UIInfoTabButton* squadTab() const { return _squadTabButton.Get(); }

    static void Reflect(engine::TypeBuilder<UIInfoPanel>& t);

private:
    bool HasAnyMinion() const;

    State _state = State::Fennik;
    engine::Ref<engine::Text> _panelTitleText;
    engine::Ref<UIInfoTabButton> _fennikTabButton;
    engine::Ref<UIInfoTabButton> _squadTabButton;
    engine::Ref<UIInfoFennikPage> _fennikContainer;
    engine::Ref<UIInfoSquadPage> _squadPage;
    engine::Subscription _minionsUpdated;
};

}  // namespace vexa
