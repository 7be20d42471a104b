/*
 * Puts itself forward as Encounter's screens while enabled, and turns show and hide requests into
 * calls on the UI manager's UIEncounterPopover. Both requests do nothing when the manager or the
 * popover cannot be had.
 */
#include "game/ui/raids/UIEncounterScreens.h"

#include "engine/reflect/Reflect.h"
#include "framework/core/CoreServices.h"
#include "framework/ui/UIManager.h"
#include "game/ui/raids/UIEncounterPopover.h"

namespace vexa {

void UIEncounterScreens::OnEnable() {
    Encounter::SetScreens(this);
}

void UIEncounterScreens::OnDisable() {
    // Clears the slot only while it still holds this object. If another instance was enabled in
    // the meantime, its registration must survive this one's disabling.
    if (Encounter::Screens() == this) Encounter::SetScreens(nullptr);
}

void UIEncounterScreens::ShowEncounterPopover(Encounter& encounter) {
    UIManager* ui = CoreServices::TryUIManager();
    if (auto* popover = ui != nullptr ? ui->GetPopover<UIEncounterPopover>() : nullptr)
        popover->SetupAndShow(encounter, encounter.Requirements(), encounter.NameSuffix());
}

void UIEncounterScreens::HideEncounterPopover(Encounter& encounter) {
    UIManager* ui = CoreServices::TryUIManager();
    auto* popover = ui != nullptr ? ui->GetPopover<UIEncounterPopover>() : nullptr;
    // Another encounter's offer may have taken the popover since.
    if (popover != nullptr && popover->Owner() == &encounter) popover->Hide();
}

void UIEncounterScreens::Reflect(engine::TypeBuilder<UIEncounterScreens>&) {}

namespace {
const engine::TypeRegistrar<UIEncounterScreens> registrar("UIEncounterScreens");
}

}  // namespace vexa
