/*
 * Presents one currency and how much of it is still missing, switching between a tappable amount
 * and a checkmark. Setup fixes the currency and its icon, and UpdateRequirementAmount sets the
 * visible state, so a fresh cell needs both calls. Taps leave through one static event shared by
 * all cells, with the currency telling listeners which was meant.
 */
#include "game/ui/quests/UIQuestRequirementCell.h"

#include "engine/core/ProcessState.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/services/The.h"

namespace vexa {

engine::Event<CurrencyType> UIQuestRequirementCell::SourceRequested;

namespace {
// The event is static and outlives every cell, so its handlers are cleared through the process
// reset hook rather than by a cell.
const engine::ProcessReset reset{[] { UIQuestRequirementCell::SourceRequested.Clear(); }};

// Lets a cell work without the optional object: an unassigned reference is skipped.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

// Without resources or a loot database the icon becomes a default SpriteRef, but the currency is
// still stored for taps.
void UIQuestRequirementCell::Setup(CurrencyType currency) {
    _currency = currency;
    GameResources* resources = The::TryResources();
    const LootDatabase* loot = resources != nullptr ? resources->LootDatabase() : nullptr;
    _iconName = loot != nullptr ? loot->GetResourceIcon(currency) : SpriteRef();
}

// The amount is what is still lacking, not the full price. With 30, the label reads "30", the
// magnifier shows and the button accepts taps; with 0 or less, the label and magnifier hide, the
// checkmark shows and the button is disabled.
void UIQuestRequirementCell::UpdateRequirementAmount(int amount) {
    const bool missing = amount > 0;
    if (engine::Text* label = _countLabel.Get()) {
        label->sceneObject().SetActive(missing);
        if (missing) label->SetText(std::to_string(amount));
    }
    SetActive(_magnifyingGlass, missing);
    SetActive(_checkmark, !missing);
    if (engine::Button* button = _button.Get()) button->SetInteractable(missing);
}

// Does not look at the amount; the button's interactable flag is what holds back taps on a
// finished cell.
void UIQuestRequirementCell::OnClick() {
    SourceRequested.Raise(_currency);
}

// A hidden label keeps its last number, so after 30 drops to 0 this still gives "30"; countShown
// tells whether it is on display.
std::string UIQuestRequirementCell::countText() const {
    const engine::Text* label = _countLabel.Get();
    return label != nullptr ? label->text() : std::string();
}

bool UIQuestRequirementCell::countShown() const {
    const engine::Text* label = _countLabel.Get();
    return label != nullptr && label->sceneObject().activeSelf();
}

bool UIQuestRequirementCell::checkmarkShown() const {
    const engine::SceneObject* o = _checkmark.Get();
    return o != nullptr && o->activeSelf();
}

bool UIQuestRequirementCell::magnifierShown() const {
    const engine::SceneObject* o = _magnifyingGlass.Get();
    return o != nullptr && o->activeSelf();
}

bool UIQuestRequirementCell::interactable() const {
    const engine::Button* button = _button.Get();
    return button != nullptr && button->interactable();
}

void UIQuestRequirementCell::Reflect(engine::TypeBuilder<UIQuestRequirementCell>& t) {
    t.Field("_icon", &UIQuestRequirementCell::_icon)
        .Field("_countLabel", &UIQuestRequirementCell::_countLabel)
        .Field("_button", &UIQuestRequirementCell::_button)
        .Field("_magnifyingGlass", &UIQuestRequirementCell::_magnifyingGlass)
        .Field("_checkmark", &UIQuestRequirementCell::_checkmark)
        .Method("OnClick", &UIQuestRequirementCell::OnClick);
}

namespace {
const engine::TypeRegistrar<UIQuestRequirementCell> registrar("UIQuestRequirementCell");
}

}  // namespace vexa
