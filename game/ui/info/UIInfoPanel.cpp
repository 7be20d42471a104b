/*
 * Switches the info screen between the player page and the squad page and keeps the squad side in
 * step with the save. SetState is the one place that changes tabs, pages and title together. While
 * the panel is shown, a subscription to the save's minion event runs UpdateSquadDisplay, which
 * rebuilds the squad page and returns to the player page if no minion is unlocked. Show makes that
 * subscription, and Hide and OnDestroy drop it.
 */
#include "game/ui/info/UIInfoPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/save/Save.h"
#include "game/core/currencies/CurrenciesSettings.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/VexaBaseSave.h"

namespace vexa {

namespace {

const engine::TypeRegistrar<UIInfoPanel> registrar("UIInfoPanel");

// Read afresh each time: a cloud restore replaces the records.
VexaBaseSave* BaseSave() {
    GameProgressSave* progress = Save::Instance().GetData<GameProgressSave>();
    return progress != nullptr ? &progress->GetBaseSave() : nullptr;
}

}  // namespace

void UIInfoPanel::Init() {
    Panel::Init();
    if (UIInfoTabButton* tab = _fennikTabButton.Get()) tab->Init(this);
    if (UIInfoTabButton* tab = _squadTabButton.Get()) tab->Init(this);
    if (UIInfoFennikPage* page = _fennikContainer.Get()) {
        // The callback holds a Ref instead of a raw pointer, so it can check that the panel is
        // still there before hiding it.
        const engine::Ref<UIInfoPanel> self(this);
        page->Init([self] {
            if (UIInfoPanel* panel = self.Get()) panel->Hide(false);
        });
    }
    if (UIInfoSquadPage* page = _squadPage.Get()) {
        page->Init(BaseSave());
        page->UpdateDisplay();
    }
    SetState(State::Fennik);
}

bool UIInfoPanel::HasAnyMinion() const {
    // Having no save record counts as having no minion, which keeps the squad tab locked.
    const VexaBaseSave* base = BaseSave();
    return base != nullptr && !base->UnlockedMinions().empty();
}

void UIInfoPanel::SetState(State state) {
    // Stored before the title is set, because title() reads the state from this field.
    _state = state;
    if (UIInfoTabButton* tab = _fennikTabButton.Get()) tab->SetActive(state == State::Fennik);
    if (UIInfoTabButton* tab = _squadTabButton.Get()) {
        // The lock only affects the tab here. A request for the squad state is carried out as
        // asked, and UpdateSquadDisplay is what falls back to the player page.
        tab->SetLocked(!HasAnyMinion());
        tab->SetActive(state == State::Squad);
    }
    if (UIInfoFennikPage* page = _fennikContainer.Get()) page->sceneObject().SetActive(state == State::Fennik);
    if (UIInfoSquadPage* page = _squadPage.Get()) page->sceneObject().SetActive(state == State::Squad);
    if (engine::Text* title = _panelTitleText.Get()) title->SetText(this->title());
}

std::string UIInfoPanel::title() const {
    return _state == State::Fennik ? "FENNIK" : "SQUAD";
}

void UIInfoPanel::UpdateSquadDisplay() {
    if (UIInfoSquadPage* page = _squadPage.Get()) {
        // The record is fetched and handed over again on each update, as the one given earlier may
        // have been replaced.
        page->Init(BaseSave());
        page->UpdateDisplay();
    }
    const bool anyMinion = HasAnyMinion();
    if (UIInfoTabButton* tab = _squadTabButton.Get()) tab->SetLocked(!anyMinion);
    if (!anyMinion) SetState(State::Fennik);
}

void UIInfoPanel::Show(bool animate) {
    Panel::Show(animate);
    // Drops the subscription of an earlier Show, which also covers the case where no record is
    // found this time.
    _minionsUpdated.Reset();
    if (VexaBaseSave* base = BaseSave())
        _minionsUpdated = base->OnMinionsUpdated().Subscribe([this] { UpdateSquadDisplay(); });
    // Catches up on minions unlocked while the panel was hidden and no subscription was running.
    UpdateSquadDisplay();
}

void UIInfoPanel::Hide(bool animate) {
    // Comes first so that a minion event cannot rebuild the page while the panel is closing.
    _minionsUpdated.Reset();
    Panel::Hide(animate);
    // Resets the tab on closing, so the next Show starts from the player page.
    SetState(State::Fennik);
}

void UIInfoPanel::OnCloseClicked() {
    Hide(true);
}

void UIInfoPanel::OnDestroy() {
    // The subscribed callback captures a raw pointer to this panel, so it must not outlive it.
    _minionsUpdated.Reset();
    Panel::OnDestroy();
}

std::shared_ptr<const ICurrenciesSettings> UIInfoPanel::GetCurrenciesSettings() const {
    return CurrenciesSettings::defaultSetting().OverrideSorting(kCurrencyBarSorting);
}

void UIInfoPanel::Reflect(engine::TypeBuilder<UIInfoPanel>& t) {
    t.Base<Panel>()
        .Field("_panelTitleText", &UIInfoPanel::_panelTitleText)
        .Field("_fennikTabButton", &UIInfoPanel::_fennikTabButton)
        .Field("_squadTabButton", &UIInfoPanel::_squadTabButton)
        .Field("_fennikContainer", &UIInfoPanel::_fennikContainer)
        .Field("_squadPage", &UIInfoPanel::_squadPage)
        .Method("OnCloseClicked", &UIInfoPanel::OnCloseClicked);
}

}  // namespace vexa
