/*
 * Displays one side's figures and reports a click on its button as a pick of that side.
 * ConfigureSection sets the side, both texts and the plate. While enabled, the section forwards
 * button clicks to ProceedSaveButtonClick, which raises OnSaveTypeSelected for the owning pop-up.
 * A part that is not set is skipped, and the others still work.
 */
#include "game/ui/popups/cloudsave/UICloudSaveDataConflictSaveSection.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UICloudSaveDataConflictSaveSection> registrar("UICloudSaveDataConflictSaveSection");
}

void UICloudSaveDataConflictSaveSection::Reflect(engine::TypeBuilder<UICloudSaveDataConflictSaveSection>& t) {
    t.Base<engine::Component>()
        .Field("_saveType", &UICloudSaveDataConflictSaveSection::_saveType)
        .Field("_playTimeText", &UICloudSaveDataConflictSaveSection::_playTimeText)
        .Field("_questProgressText", &UICloudSaveDataConflictSaveSection::_questProgressText)
        .Field("_recommendationPlate", &UICloudSaveDataConflictSaveSection::_recommendationPlate)
        .Field("_selectionButton", &UICloudSaveDataConflictSaveSection::_selectionButton);
}

void UICloudSaveDataConflictSaveSection::SetParts(SaveType saveType, engine::Text* playTime,
                                                  engine::Text* questProgress, engine::Image* plate,
                                                  engine::Button* select) {
    _saveType = saveType;
    _playTimeText = playTime;
    _questProgressText = questProgress;
    _recommendationPlate = plate;
    _selectionButton = select;
}

void UICloudSaveDataConflictSaveSection::ConfigureSection(SaveType saveType, int currentQuestProgress,
                                                          const std::string& formattedPlayTime, bool isRecommended) {
    // Stored for the click as well: this is the value ProceedSaveButtonClick raises later.
    _saveType = saveType;
    if (engine::Text* playTime = _playTimeText.Get()) playTime->SetText(formattedPlayTime);
    // A progress of 4 reads "Quest 4", and 0 reads "Quest 0".
    if (engine::Text* quests = _questProgressText.Get())
        quests->SetText(QuestProgressPrefix + std::to_string(currentQuestProgress));
    SetRecommended(isRecommended);
}

void UICloudSaveDataConflictSaveSection::SetRecommended(bool recommended) {
    // Switches the plate's whole scene object, so anything placed beneath it appears and
    // disappears with it.
    if (engine::Image* plate = _recommendationPlate.Get()) plate->sceneObject().SetActive(recommended);
}

void UICloudSaveDataConflictSaveSection::ProceedSaveButtonClick() {
    // The side is read at the moment of the click, so configuring the section again needs no new
    // subscription.
    OnSaveTypeSelected.Raise(_saveType);
}

void UICloudSaveDataConflictSaveSection::OnEnable() {
    if (engine::Button* button = _selectionButton.Get())
        click_ = button->onClick.Subscribe([this] { ProceedSaveButtonClick(); });
}

// Gives up the click subscription taken in OnEnable, so the two have to stay paired.
void UICloudSaveDataConflictSaveSection::OnDisable() {
    click_ = {};
}

}  // namespace vexa
