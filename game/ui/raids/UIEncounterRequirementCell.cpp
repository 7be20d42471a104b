/*
 * Draws one requirement and lets the player ask where to meet it. Setup takes a snapshot of the
 * requirement's state and keeps a pointer to it for OnClick, so the colour and the button change
 * only when Setup is called again.
 */
#include "game/ui/raids/UIEncounterRequirementCell.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/SpriteRefs.h"
#include "game/progression/raids/EncounterRequirement.h"

namespace vexa {

void UIEncounterRequirementCell::Setup(const EncounterRequirement& requirement) {
    _requirement = &requirement;
    const bool met = requirement.IsRequirementMet();
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(SpriteRefs::Resolve(requirement.GetRequirementIcon()));
    if (engine::Text* label = _requirementLabel.Get()) label->SetText(requirement.GetRequirementLabel());
    if (engine::Text* level = _requirementLevelLabel.Get()) {
        level->SetText(requirement.GetRequirementLevel());
        level->SetColor(met ? _successColor : _unsuccessfulColor);
    }
    // The button and its icon follow the opposite of the met state, so a met requirement offers
    // nothing to focus on.
    if (engine::Button* focus = _focusButton.Get()) focus->SetInteractable(!met);
    if (engine::Image* focusIcon = _focusIcon.Get()) focusIcon->sceneObject().SetActive(!met);
}

// Doesn't test whether the requirement is met, as Setup has already made the button
// non-interactable in that case. Before the first Setup the pointer is null and a click does
// nothing.
void UIEncounterRequirementCell::OnClick() {
    if (_requirement != nullptr) _requirement->RevealTarget();
}

void UIEncounterRequirementCell::Reflect(engine::TypeBuilder<UIEncounterRequirementCell>& t) {
    t.Field("_icon", &UIEncounterRequirementCell::_icon)
        .Field("_requirementLabel", &UIEncounterRequirementCell::_requirementLabel)
        .Field("_requirementLevelLabel", &UIEncounterRequirementCell::_requirementLevelLabel)
        .Field("_successColor", &UIEncounterRequirementCell::_successColor)
        .Field("_unsuccessfulColor", &UIEncounterRequirementCell::_unsuccessfulColor)
        .Field("_focusButton", &UIEncounterRequirementCell::_focusButton)
        .Field("_focusIcon", &UIEncounterRequirementCell::_focusIcon);
    t.Method("OnClick", &UIEncounterRequirementCell::OnClick);
}

namespace {
const engine::TypeRegistrar<UIEncounterRequirementCell> registrar("UIEncounterRequirementCell");
}

}  // namespace vexa
