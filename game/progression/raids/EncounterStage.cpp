/*
 * Starts a stage's objectives together and checks all of them each time one completes. The last
 * one to finish closes the stage, which hands control back to the encounter before announcing its
 * own completion and releasing the squad. Setup must come first, as it fills the objective list
 * the other steps walk.
 */
#include "game/progression/raids/EncounterStage.h"

#include <string>
#include <utility>

#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/Minion.h"
#include "game/progression/nest/MinionManager.h"
#include "game/progression/raids/EncounterObjective.h"

namespace vexa {

engine::Event<EncounterStage&> EncounterStage::Started;
engine::Event<EncounterStage&> EncounterStage::Completed;
engine::Event<EncounterStage&> EncounterStage::Failed;

namespace {
const engine::ProcessReset reset{[] { EncounterStage::ResetForTests(); }};
}

void EncounterStage::ResetForTests() {
    Started.Clear();
    Completed.Clear();
    Failed.Clear();
}

void EncounterStage::Setup() {
    // The objectives live as long as the stage that holds them.
    _objectives = sceneObject().GetComponentsInChildren<EncounterObjective>(true);
    for (EncounterObjective* objective : _objectives)
        objective->SetupTargets();
}

void EncounterStage::StartStage(std::function<void()> onComplete) {
    sceneObject().SetActive(true);
    _onCompleteCallback = std::move(onComplete);
    _stageStartEvents.Invoke();
    // An objective may complete inside this call. If two are both met at the start, the first
    // one's check finds the second still open and the second one's check closes the stage.
    for (EncounterObjective* objective : _objectives)
        objective->StartObjective([this] { CheckStageCompleted(); });
    if (_isCompleted) return;
    _startAnnounced = true;
    Started.Raise(*this);
    if (!_bringMinions) return;
    if (MinionManager* squad = MinionManager::Find()) squad->AddFollowPlayerRequest(SquadSource());
}

// Built from the instance id, so adding and removing use the same key and two stages never share
// one.
std::string EncounterStage::SquadSource() const {
    return "encounter stage " + std::to_string(GetInstanceID());
}

void EncounterStage::ReleaseSquad() {
    if (!_bringMinions) return;
    MinionManager* squad = MinionManager::Find();
    if (squad == nullptr) return;
    for (Minion* minion : squad->ActiveMinions())
        minion->RestoreHealth();
    // A stage done at its start, or failed before it began, never opened its request; the squad keeps following
    // for the other sources that did.
    squad->RemoveFollowPlayerRequest(SquadSource());
}

void EncounterStage::CheckStageCompleted() {
    // Later reports from objectives are ignored, so the stage completes only once.
    if (_isCompleted) return;
    for (const EncounterObjective* objective : _objectives)
        if (!objective->IsCompleted()) return;
    _isCompleted = true;
    _stageCompleteEvents.Invoke();
    std::function<void()> done = std::move(_onCompleteCallback);
    _onCompleteCallback = nullptr;
    // The encounter moves on first: a following stage that brings the squad opens its follow
    // request before this one's is removed, leaving no gap between them. For the last stage, the
    // encounter has already paid and closed when Completed is raised below.
    if (done) done();
    Completed.Raise(*this);
    ReleaseSquad();
}

void EncounterStage::OnStageFailed() {
    _stageFailEvents.Invoke();
    Failed.Raise(*this);
    ReleaseSquad();
}

void EncounterStage::Reflect(engine::TypeBuilder<EncounterStage>& t) {
    t.Field("_stageStartEvents", &EncounterStage::_stageStartEvents)
        .Field("_stageCompleteEvents", &EncounterStage::_stageCompleteEvents)
        .Field("_stageFailEvents", &EncounterStage::_stageFailEvents)
        .Field("_bringMinions", &EncounterStage::_bringMinions);
}

namespace {
const engine::TypeRegistrar<EncounterStage> registrar("EncounterStage");
}

}  // namespace vexa
