/*
 * Fills the offer for an encounter and decides what its start button does. SetupAndShow stores the
 * owner and a pointer to the requirement list, refreshes the cells and the button look, then shows
 * the popover at the owner's position. Cells are kept between offers and reused. OnStart tests the
 * requirements again when pressed, so the outcome doesn't depend on the look drawn earlier.
 */
#include "game/ui/raids/UIEncounterPopover.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "framework/anim/SwapperHandler.h"
#include "game/core/level/RaidScene.h"
#include "game/progression/raids/Encounter.h"
#include "game/progression/raids/EncounterRequirement.h"
#include "game/ui/raids/UIEncounterRequirementCell.h"

namespace vexa {

void UIEncounterPopover::SetupAndShow(Encounter& owner,
                                      const std::vector<std::unique_ptr<EncounterRequirement>>& requirements,
                                      const std::string& nameSuffix) {
    _owner = engine::Ref<Encounter>(&owner);
    _requirements = &requirements;
    if (engine::Text* name = _encounterName.Get()) name->SetText(Encounter::TitleWith(nameSuffix));
    Refresh();
    Show(owner.UiPosition());
}

// A missing or empty list counts as met, and null entries are passed over.
bool UIEncounterPopover::AllRequirementsMet() const {
    if (_requirements == nullptr) return true;
    for (const auto& requirement : *_requirements)
        if (requirement != nullptr && !requirement->IsRequirementMet()) return false;
    return true;
}

void UIEncounterPopover::Refresh() {
    if (SwapperHandler* swapper = _buttonGraphicSwapper.Get())
        swapper->Swap(AllRequirementsMet() ? kReadyLook : kNotReadyLook);
    const std::size_t count = _requirements != nullptr ? _requirements->size() : 0;
    engine::Template* cellTemplate = _requirementCellTemplate.Get();
    // Adds just the cells that are lacking. The break matters: an instance without the cell
    // component adds nothing to the list, so the loop would never end.
    while (_requirementCells.size() < count && cellTemplate != nullptr) {
        engine::SceneObject* made = engine::Instantiate(*cellTemplate, _requirementCellsHolder.Get());
        auto* cell = made != nullptr ? made->GetComponent<UIEncounterRequirementCell>() : nullptr;
        if (cell == nullptr) break;
        _requirementCells.emplace_back(cell);
    }
    for (std::size_t i = 0; i < _requirementCells.size(); ++i) {
        UIEncounterRequirementCell* cell = _requirementCells[i].Get();
        if (cell == nullptr) continue;
        // Cells beyond the list get null and are switched off: after an offer with 3 requirements,
        // one with 1 reuses cell 0 and hides cells 1 and 2.
        const EncounterRequirement* requirement = i < count ? (*_requirements)[i].get() : nullptr;
        cell->sceneObject().SetActive(requirement != nullptr);
        if (requirement != nullptr) cell->Setup(*requirement);
    }
}

void UIEncounterPopover::OnStart() {
    // While a raid is active a press does nothing, not even reveal an unmet requirement.
    if (RaidScene::ActiveRaid() != nullptr) return;
    Encounter* owner = _owner.Get();
    if (owner == nullptr) return;
    if (AllRequirementsMet()) {
        owner->StartEncounter();
        return;
    }
    // The list can't be null here, since a null list counts as met and has returned above. Just
    // the first unmet requirement in list order is revealed.
    for (const auto& requirement : *_requirements) {
        if (requirement != nullptr && !requirement->IsRequirementMet()) {
            requirement->RevealTarget();
            return;
        }
    }
}

void UIEncounterPopover::Reflect(engine::TypeBuilder<UIEncounterPopover>& t) {
    t.Base<Popover>()
        .Field("_encounterName", &UIEncounterPopover::_encounterName)
        .Field("_requirementCellTemplate", &UIEncounterPopover::_requirementCellTemplate)
        .Field("_requirementCellsHolder", &UIEncounterPopover::_requirementCellsHolder)
        .Field("_buttonGraphicSwapper", &UIEncounterPopover::_buttonGraphicSwapper);
    t.Method("OnStart", &UIEncounterPopover::OnStart);
}

namespace {
const engine::TypeRegistrar<UIEncounterPopover> registrar("UIEncounterPopover");
}

}  // namespace vexa
