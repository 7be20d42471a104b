// The processor of a `PointOfInterestQuest`: done when the player enters the quest's point of interest, or, for a
// quest that completes on reveal, when the camera comes back from showing it. A point that is missing, inactive or
// already occupied by the player makes it done at once.
#pragma once

#include "engine/core/Ref.h"
#include "game/core/config/quests/PointOfInterestQuest.h"
#include "game/core/types/PointOfInterestId.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

class PointOfInterest;

class PointOfInterestQuestProcessor : public QuestProcessor {
public:
    PointOfInterestQuestProcessor(const PointOfInterestQuest& quest, QuestSave& save);
    ~PointOfInterestQuestProcessor() override { PointOfInterestQuestProcessor::Dispose(); }

    void Dispose() override;
    void OnQuestSelection() override { Reveal(); }
    // The point's own preparation first, then the reveal.
    void OnQuestInitialCameraReveal() override;
    engine::Transform* GetTarget() const override;

private:
    void Reveal();
    void OnEntered(PointOfInterestId id);
    void OnCameraReturned();

    const PointOfInterestQuest& _pointOfInterestQuest;
    PointOfInterestId _pointOfInterestId;
    engine::Ref<PointOfInterest> _pointOfInterest;
    bool _listening = false;
};

}  // namespace vexa
