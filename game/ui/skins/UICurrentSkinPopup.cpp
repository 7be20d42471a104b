/*
 * Fills the pop-up that sets the new default look beside the worn skin, and carries out the
 * answer. Show takes the level, the switch and both previews from the player and the save record
 * each time, but subscribes to the switch only once. Going back to the default look runs through
 * SkinChoice, while keeping the custom skin just closes, since nothing has to change. The switch
 * saves its own flag at once, whichever answer follows.
 */
#include "game/ui/skins/UICurrentSkinPopup.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/save/Save.h"
#include "game/actors/player/Player.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/SkinsDatabase.h"
#include "game/core/save/SkinSave.h"
#include "game/core/services/The.h"
#include "game/ui/skins/SkinChoice.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UICurrentSkinPopup> registrar("UICurrentSkinPopup");
}

void UICurrentSkinPopup::Show(bool animate) {
    Popup::Show(animate);
    const GameResources* resources = The::TryResources();
    const SkinsDatabase* skins = resources != nullptr ? resources->SkinsDatabase() : nullptr;
    const SkinSave* save = Save::Instance().GetData<SkinSave>();
    if (engine::Text* level = _evolutionLevelText.Get())
        level->SetText("EVOLUTION " + std::to_string(Player::Evolution()));
    if (engine::Toggle* toggle = _dontAskAgainToggle.Get()) {
        // Set without notifying, so that showing the saved value does not come back through
        // OnDontAskAgain and write the record again.
        toggle->SetIsOnWithoutNotify(save != nullptr && save->DontAskToKeepSkin());
        // Show can run many times on one pop-up. The check keeps a single subscription, so one
        // flip of the switch saves once.
        if (!_dontAskChanged.active())
            _dontAskChanged = toggle->onValueChanged.Subscribe([this](bool on) { OnDontAskAgain(on); });
    }
    // The level and the switch need no database and are already filled; only the previews depend
    // on it.
    if (skins == nullptr) return;
    // The look the evolution just reached, not the one it left.
    if (VirtualPlayerSkinSwitcher* preview = _defaultSkinSwitcher.Get())
        preview->SetSkin(skins->GetDefaultSkin(Player::EvolutionIndex()));
    const SkinData* worn = save != nullptr ? skins->TryGetSkinByType(save->SelectedSkin()) : nullptr;
    // With no record, or a selected skin the database does not know, this preview is left as it
    // was.
    if (VirtualPlayerSkinSwitcher* preview = _customSkinSwitcher.Get(); preview != nullptr && worn != nullptr)
        preview->SetSkin(*worn);
}

void UICurrentSkinPopup::OnKeepDefaultSkin() {
    SkinChoice::Wear(SkinType::Default);
    Hide(false);
}

void UICurrentSkinPopup::OnKeepCustomSkin() {
    Hide(false);
}

void UICurrentSkinPopup::OnDontAskAgain(bool value) {
    SkinSave* save = Save::Instance().GetData<SkinSave>();
    if (save == nullptr) return;
    save->SetDontAskToKeepSkin(value);
    Save::Instance().SaveData<SkinSave>();
}

void UICurrentSkinPopup::OnDestroy() {
    // The handler captures this pop-up, so the subscription has to end with it.
    _dontAskChanged.Reset();
    Popup::OnDestroy();
}

std::string UICurrentSkinPopup::evolutionLevelText() const {
    const engine::Text* text = _evolutionLevelText.Get();
    return text != nullptr ? text->text() : std::string();
}

void UICurrentSkinPopup::Reflect(engine::TypeBuilder<UICurrentSkinPopup>& t) {
    t.Base<Popup>()
        .Field("_evolutionLevelText", &UICurrentSkinPopup::_evolutionLevelText)
        .Field("_defaultSkinSwitcher", &UICurrentSkinPopup::_defaultSkinSwitcher)
        .Field("_customSkinSwitcher", &UICurrentSkinPopup::_customSkinSwitcher)
        .Field("_dontAskAgainToggle", &UICurrentSkinPopup::_dontAskAgainToggle)
        .Method("OnKeepDefaultSkin", &UICurrentSkinPopup::OnKeepDefaultSkin)
        .Method("OnKeepCustomSkin", &UICurrentSkinPopup::OnKeepCustomSkin)
        .Method("OnDontAskAgain", &UICurrentSkinPopup::OnDontAskAgain);
}

}  // namespace vexa
