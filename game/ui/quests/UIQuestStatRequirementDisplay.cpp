/*
 * Shows or hides itself by the kind of quest it is given, and compares the player's break power
 * with the value that quest requires. SetupForQuest stores the value and draws it once; after
 * that, while the component is enabled, the player's break-power event calls Refresh, which redoes
 * only the colour and the magnifier. The comparison is made afresh each time, so there is no
 * stored result to keep in step.
 */
#include "game/ui/quests/UIQuestStatRequirementDisplay.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/camera/CameraShortcuts.h"
#include "game/actors/player/Player.h"
#include "game/core/utils/Colors.h"
#include "game/core/utils/TextFormat.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/ui/quests/QuestBannerSubject.h"

namespace vexa {

// A null quest or one of another kind switches the whole object off and returns early, so the old
// target and label stay as they were until a matching quest comes.
void UIQuestStatRequirementDisplay::SetupForQuest(const QuestBannerSubject* processor) {
    const bool shown = processor != nullptr && processor->QuestKind() == QuestBannerSubject::Kind::DestroyBreakable;
    sceneObject().SetActive(shown);
    if (!shown) return;
    _targetStatValue = processor->RequiredBreakPower();
    if (engine::Text* label = _label.Get()) label->SetText(TextFormat::Fill(_labelFormat, _targetStatValue));
    Refresh();
}

// Reaching the value exactly counts: with a target of 5, a power of 4 is unmet and 5 is met.
bool UIQuestStatRequirementDisplay::IsRequirementMet() const {
    return Player::BreakPower() >= _targetStatValue;
}

void UIQuestStatRequirementDisplay::Refresh() {
    const bool met = IsRequirementMet();
    if (engine::Text* label = _label.Get()) label->SetColor(met ? Colors::greenText : Colors::redText);
    if (engine::SceneObject* glass = _magnifyingGlass.Get()) glass->SetActive(!met);
}

// Does nothing once the requirement is met; this is checked again here, not read from the
// magnifier's state.
void UIQuestStatRequirementDisplay::OnClick() {
    if (IsRequirementMet()) return;
    Building* station = BuildingManager::GetBuilding(BuildingType::BreakPowerStation);
    if (station != nullptr) CameraShortcuts::Reveal(&station->transform(), kRevealStay);
}

void UIQuestStatRequirementDisplay::OnEnable() {
    // The flag keeps add and remove paired, so a repeated enable can't register Refresh twice.
    if (!_subscribed) Player::BreakPowerGained.Add(this, &UIQuestStatRequirementDisplay::Refresh);
    _subscribed = true;
}

void UIQuestStatRequirementDisplay::OnDisable() {
    if (_subscribed) Player::BreakPowerGained.Remove(this, &UIQuestStatRequirementDisplay::Refresh);
    _subscribed = false;
}

std::string UIQuestStatRequirementDisplay::labelText() const {
    const engine::Text* label = _label.Get();
    return label != nullptr ? label->text() : std::string();
}

engine::Color UIQuestStatRequirementDisplay::labelColor() const {
    const engine::Text* label = _label.Get();
    return label != nullptr ? label->color() : engine::Color::White();
}

bool UIQuestStatRequirementDisplay::magnifierShown() const {
    const engine::SceneObject* glass = _magnifyingGlass.Get();
    return glass != nullptr && glass->activeSelf();
}

void UIQuestStatRequirementDisplay::Reflect(engine::TypeBuilder<UIQuestStatRequirementDisplay>& t) {
    t.Field("_labelFormat", &UIQuestStatRequirementDisplay::_labelFormat)
        .Field("_label", &UIQuestStatRequirementDisplay::_label)
        .Field("_magnifyingGlass", &UIQuestStatRequirementDisplay::_magnifyingGlass)
        .Method("OnClick", &UIQuestStatRequirementDisplay::OnClick);
}

namespace {
const engine::TypeRegistrar<UIQuestStatRequirementDisplay> registrar("UIQuestStatRequirementDisplay");
}

}  // namespace vexa
