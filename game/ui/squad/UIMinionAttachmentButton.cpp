/*
 * Works out on enabling whether an attachment is locked by comparing its level with the minion's
 * current one, then sets the two looks, the button and the icon name from that. OnClick relies on
 * the stored result, so a level gained while the button is enabled counts from the next enabling.
 */
#include "game/ui/squad/UIMinionAttachmentButton.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/progression/nest/MinionManager.h"
#include "game/ui/squad/SquadLookups.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIMinionAttachmentButton> registrar("UIMinionAttachmentButton");
}

void UIMinionAttachmentButton::OnEnable() {
    // The attachment comes with the upgrade past its level, the one whose icon it shows.
    _isLocked = _requiredLevel >= MinionManager::GetMinionLevel(_minionType);
    // With _requiredLevel 3, a minion at level 3 is still locked (3 >= 3) and one at level 4 is
    // not; the icon asked for is that of upgrade 2.
    if (engine::SceneObject* look = _locked.Get()) look->SetActive(_isLocked);
    if (engine::SceneObject* look = _unlocked.Get()) look->SetActive(!_isLocked);
    if (engine::Button* button = _button.Get()) button->SetInteractable(_isLocked);
    _attachmentIconName = SquadLookups::UpgradeIcon(_minionType, _requiredLevel - 1);
}

void UIMinionAttachmentButton::OnClick() {
    if (!_isLocked) return;
    SquadLookups::SayLocked(*this);
}

void UIMinionAttachmentButton::Reflect(engine::TypeBuilder<UIMinionAttachmentButton>& t) {
    t.Field("_locked", &UIMinionAttachmentButton::_locked)
        .Field("_unlocked", &UIMinionAttachmentButton::_unlocked)
        .Field("_button", &UIMinionAttachmentButton::_button)
        .Field("_requiredLevel", &UIMinionAttachmentButton::_requiredLevel)
        .Field("_attachmentImage", &UIMinionAttachmentButton::_attachmentImage)
        .Field("_minionType", &UIMinionAttachmentButton::_minionType)
        .Method("OnClick", &UIMinionAttachmentButton::OnClick);
}

}  // namespace vexa
