/*
 * Holds one list entry's minion type, info and portrait, and raises an event with itself when
 * tapped. It does not mark itself as selected on a tap: that is left to SetSelected, called from
 * outside.
 */
#include "game/ui/squad/UIInfoSquadMinionSelectionItem.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/config/MinionInfo.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIInfoSquadMinionSelectionItem> registrar("UIInfoSquadMinionSelectionItem");
}

void UIInfoSquadMinionSelectionItem::Init(AgentType type, vexa::MinionInfo* minionInfo) {
    _minionType = type;
    _minionInfo = minionInfo;
    sceneObject().SetActive(true);
    // Without an image or without info the portrait name stays as it was.
    if (_minionImage.Get() != nullptr && minionInfo != nullptr) _portraitName = minionInfo->Portrait();
}

void UIInfoSquadMinionSelectionItem::SetSelected(bool selected) {
    if (engine::Image* mark = _selectedImage.Get()) mark->SetEnabled(selected);
}

// The mark's enabled flag is the only store of the selection, so an entry without a mark reads as
// not selected even after SetSelected(true).
bool UIInfoSquadMinionSelectionItem::selected() const {
    const engine::Image* mark = _selectedImage.Get();
    return mark != nullptr && mark->enabled();
}

void UIInfoSquadMinionSelectionItem::OnSelectionButtonClicked() {
    // A click that reaches a disabled or inactive entry raises nothing.
    if (!isActiveAndEnabled()) return;
    OnSelectionRequested.Raise(*this);
}

void UIInfoSquadMinionSelectionItem::Reflect(engine::TypeBuilder<UIInfoSquadMinionSelectionItem>& t) {
    t.Field("_minionImage", &UIInfoSquadMinionSelectionItem::_minionImage)
        .Field("_selectedImage", &UIInfoSquadMinionSelectionItem::_selectedImage)
        .Field("_selectionButton", &UIInfoSquadMinionSelectionItem::_selectionButton)
        .Method("OnSelectionButtonClicked", &UIInfoSquadMinionSelectionItem::OnSelectionButtonClicked);
}

}  // namespace vexa
