/*
 * Keeps the squad page in step with the base record while the panel is shown. Each rebuild fetches
 * the record afresh and passes it to the page, and a subscription taken in Show triggers further
 * rebuilds until Hide or OnDestroy ends it.
 */
#include "game/ui/squad/UIInfoPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/save/Save.h"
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
    RebuildSquadPage();
}

void UIInfoPanel::RebuildSquadPage() {
    UIInfoSquadPage* page = _squadPage.Get();
    if (page == nullptr) return;
    // The record may be null here; the page gets it before it is told to draw.
    page->Init(BaseSave());
    page->UpdateDisplay();
}

void UIInfoPanel::Show(bool animate) {
    Panel::Show(animate);
    RebuildSquadPage();
    // Show can come twice without a Hide between, and the record may have been replaced since, so
    // the old subscription goes before a new one is taken.
    _minionsUpdated.Reset();
    if (VexaBaseSave* base = BaseSave())
        _minionsUpdated = base->OnMinionsUpdated().Subscribe([this] { RebuildSquadPage(); });
}

void UIInfoPanel::Hide(bool animate) {
    _minionsUpdated.Reset();
    Panel::Hide(animate);
}

void UIInfoPanel::OnDestroy() {
    // The handler captures this panel, which may be destroyed while still shown, without a Hide.
    _minionsUpdated.Reset();
    Panel::OnDestroy();
}

void UIInfoPanel::Reflect(engine::TypeBuilder<UIInfoPanel>& t) {
    t.Base<Panel>().Field("_squadPage", &UIInfoPanel::_squadPage);
}

}  // namespace vexa
