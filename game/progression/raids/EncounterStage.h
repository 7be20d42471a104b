// One stage of an encounter, a child of the encounter's stage holder: its objectives are started together, and the
// stage is done once none of them is left incomplete. A stage that brings the squad has it follow the player from its
// start to its end (healed as it ends).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/EventList.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class EncounterObjective;

class EncounterStage : public engine::Component {
public:
    // Each with the stage. `Started` is not raised for a stage that is done inside its own start.
    static engine::Event<EncounterStage&> Started;
    static engine::Event<EncounterStage&> Completed;
    static engine::Event<EncounterStage&> Failed;

    // Gathers the objectives under the stage, inactive ones included, and has them hide their targets.
    void Setup();
    void StartStage(std::function<void()> onComplete);
    void OnStageFailed();
    const std::vector<EncounterObjective*>& GetStageObjectives() const { return _objectives; }
    bool BringMinions() const { return _bringMinions; }
    bool IsCompleted() const { return _isCompleted; }
    // Whether `Started` was raised for this stage: one done inside its start completes and fails unannounced, so a
    // listener that opens something on `Started` closes it only when this says so.
    bool StartAnnounced() const { return _startAnnounced; }

    static void ResetForTests();
    static void Reflect(engine::TypeBuilder<EncounterStage>& t);

private:
    void CheckStageCompleted();
    // The squad's follow request of this stage, opened as its start is announced and closed as it ends or fails.
    std::string SquadSource() const;
    void ReleaseSquad();

    std::function<void()> _onCompleteCallback;
    engine::EventList _stageStartEvents;
    engine::EventList _stageCompleteEvents;
    engine::EventList _stageFailEvents;
    bool _bringMinions = false;
    std::vector<EncounterObjective*> _objectives;
    bool _isCompleted = false;
    bool _startAnnounced = false;
};

}  // namespace vexa
