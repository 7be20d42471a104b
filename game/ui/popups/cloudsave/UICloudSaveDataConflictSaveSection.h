// One side of the data-conflict pop-up: its play time, its quest progress, whether it is recommended, and the
// button that picks it.
#pragma once

#include <string>

#include "backend/cloudsave/SaveType.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vexa {

// Holds the parts and the side of one half of the conflict pop-up, and knows nothing of the
// payload or of the other half: the owner supplies the figures and listens for the pick.
class UICloudSaveDataConflictSaveSection : public engine::Component {
public:
    static constexpr const char* QuestProgressPrefix = "Quest ";

    void ConfigureSection(SaveType saveType, int currentQuestProgress, const std::string& formattedPlayTime,
                          bool isRecommended);
    // Touches only the plate, so the owner can fill both sections first and decide on the
    // recommendation afterwards.
    void SetRecommended(bool recommended);
    void ProceedSaveButtonClick();

    SaveType saveType() const { return _saveType; }
    // Carries the section's current side, so one handler can serve both sections.
    engine::Event<SaveType> OnSaveTypeSelected;

    void SetParts(SaveType saveType, engine::Text* playTime, engine::Text* questProgress, engine::Image* plate,
                  engine::Button* select);
    static void Reflect(engine::TypeBuilder<UICloudSaveDataConflictSaveSection>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Text> _playTimeText;
    engine::Ref<engine::Text> _questProgressText;
    engine::Ref<engine::Image> _recommendationPlate;
    engine::Ref<engine::Button> _selectionButton;
    // Local until the reflected data, SetParts or ConfigureSection sets another side.
    SaveType _saveType = SaveType::Local;
    engine::Subscription click_;
};

}  // namespace vexa
