/*
 * Connects the page's stat buttons to the panels they open. Init gives each button two callbacks,
 * one opening its level panel and one hiding the info panel, and the button chooses between them
 * on a click. Each opening goes through the Open helper, which asks the UI manager for the panel
 * and fills it in from a callback. The skins and locked handlers are reached through reflection
 * instead of Init.
 */
#include "game/ui/info/UIInfoFennikPage.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/ui/UIManager.h"
#include "game/actors/player/Player.h"
#include "game/core/services/The.h"
#include "game/ui/info/UIAiPowerPanel.h"
#include "game/ui/info/UIBreakingPowerPanel.h"
#include "game/ui/info/UIEvolutionsPanel.h"
#include "game/ui/info/UIGearPowerPanel.h"
#include "game/ui/skins/UIChooseSkinPanel.h"
#include "game/ui/squad/SquadLookups.h"

namespace vexa {

namespace {

const engine::TypeRegistrar<UIInfoFennikPage> registrar("UIInfoFennikPage");

// The level panels and the skin chooser open over the info panel, which comes back when they close. They keep the game
// paused as the info panel does: a full-screen panel in between must not let the game run behind it.
template <class T>
void Open(std::function<void(T&)> setup = {}) {
    UIManager* ui = The::TryUIManager();
    // Without a UI manager the click does nothing.
    if (ui == nullptr) return;
    UIManager::PanelAction onShow;
    // An empty setup leaves onShow empty too, so no wrapper ends up calling an empty
    // std::function, which would throw. The skin chooser takes this path.
    if (setup)
        onShow = [setup](Panel& panel) {
            // The manager hands over a plain Panel, so the cast recovers the concrete type, and a
            // panel of another type is left without setup.
            if (auto* shown = dynamic_cast<T*>(&panel)) setup(*shown);
        };
    ui->ShowPanel<T>(true, true, std::move(onShow), true);
}

}  // namespace

// The buttons keep callbacks that capture this page, and each gets its own copy of onHidePanel. A
// missing button is skipped without affecting the others.
void UIInfoFennikPage::Init(std::function<void()> onHidePanel) {
    if (UIInfoPanelButton* b = _evolutionButton.Get()) b->Init([this] { OnEvolutionClicked(); }, onHidePanel);
    if (UIInfoPanelButton* b = _breakingPowerButton.Get()) b->Init([this] { OnBreakPowerClicked(); }, onHidePanel);
    if (UIInfoPanelButton* b = _gearPowerButton.Get()) b->Init([this] { OnGearClicked(); }, onHidePanel);
    if (UIInfoPanelButton* b = _aiPowerButton.Get()) b->Init([this] { OnAiPowerClicked(); }, onHidePanel);
}

void UIInfoFennikPage::OnEvolutionClicked() {
    // The player's level is read inside the callback, when the panel is set up, not at the moment
    // of the click. The break-power and gear handlers do the same.
    Open<UIEvolutionsPanel>([](UIEvolutionsPanel& panel) { panel.Setup(Player::Evolution()); });
}

void UIInfoFennikPage::OnBreakPowerClicked() {
    Open<UIBreakingPowerPanel>([](UIBreakingPowerPanel& panel) { panel.Setup(Player::BreakPower()); });
}

void UIInfoFennikPage::OnGearClicked() {
    Open<UIGearPowerPanel>([](UIGearPowerPanel& panel) { panel.Setup(Player::GearPower()); });
}

void UIInfoFennikPage::OnAiPowerClicked() {
    // Passes no level, because the panel looks up the level of each power type itself.
    Open<UIAiPowerPanel>([](UIAiPowerPanel& panel) { panel.Initialize(); });
}

void UIInfoFennikPage::OnSkinsClicked() {
    Open<UIChooseSkinPanel>();
}

void UIInfoFennikPage::OnLockedButtonClicked() {
    SquadLookups::SayLocked(*this);
}

void UIInfoFennikPage::Reflect(engine::TypeBuilder<UIInfoFennikPage>& t) {
    t.Field("_evolutionButton", &UIInfoFennikPage::_evolutionButton)
        .Field("_breakingPowerButton", &UIInfoFennikPage::_breakingPowerButton)
        .Field("_gearPowerButton", &UIInfoFennikPage::_gearPowerButton)
        .Field("_aiPowerButton", &UIInfoFennikPage::_aiPowerButton)
        .Method("OnEvolutionClicked", &UIInfoFennikPage::OnEvolutionClicked)
        .Method("OnBreakPowerClicked", &UIInfoFennikPage::OnBreakPowerClicked)
        .Method("OnGearClicked", &UIInfoFennikPage::OnGearClicked)
        .Method("OnAiPowerClicked", &UIInfoFennikPage::OnAiPowerClicked)
        .Method("OnSkinsClicked", &UIInfoFennikPage::OnSkinsClicked)
        .Method("OnLockedButtonClicked", &UIInfoFennikPage::OnLockedButtonClicked);
}

}  // namespace vexa
