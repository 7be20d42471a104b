/*
 * Takes an encounter from waiting to running and on to done or failed. Setup gathers the stages
 * and arms the trigger, and StartEncounter locks the encounter and enters NextStage, which each
 * finished stage calls again through its callback until no stage is left and CompleteEncounter
 * pays. FailEncounter instead swaps the played stages for the copy made at the start and arms the
 * trigger again. What a start switches on (camera request, respawn listener, AI powers) is
 * switched off by both endings, with flags guarding the first two against a double add or remove.
 */
#include "game/progression/raids/Encounter.h"

#include <algorithm>

#include "engine/content/Instantiate.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "framework/save/Save.h"
#include "game/actors/agents/VexaAgent.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/player/Player.h"
#include "game/core/level/EncounterEvents.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/level/RaidScene.h"
#include "game/core/remote/Remote.h"
#include "game/core/services/The.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "game/progression/raids/AiPowerUnlockedRequirement.h"
#include "game/progression/raids/EncounterRequirement.h"
#include "game/progression/raids/EncounterReward.h"
#include "game/progression/raids/EncounterStage.h"

namespace vexa {

engine::Event<Encounter&> Encounter::Started;
engine::Event<Encounter&> Encounter::Completed;
engine::Event<Encounter&> Encounter::Failed;

namespace {

// Not owned: whoever registers the screens must clear them here before destroying them. Null is a
// normal state, so each use checks it.
IEncounterScreens* screens = nullptr;

const engine::ProcessReset reset{[] { Encounter::ResetForTests(); }};

// The layer the player's side triggers on.
constexpr int kTriggerLayer = 7;

// Null while there are no level services; callers then skip the player's part of their work.
vexa::Player* CurrentPlayer() {
    ILevelServices* level = The::TryLevelServices();
    return level != nullptr ? level->Player() : nullptr;
}

vexa::CameraManager* Cameras() {
    ILevelServices* level = The::TryLevelServices();
    return level != nullptr ? level->CameraManager() : nullptr;
}

}  // namespace

void Encounter::ResetForTests() {
    Started.Clear();
    Completed.Clear();
    Failed.Clear();
    screens = nullptr;
}

void Encounter::SetScreens(IEncounterScreens* value) {
    screens = value;
}

IEncounterScreens* Encounter::Screens() {
    return screens;
}

// Must run before StartEncounter, which relies on the stages and the holder gathered here. The
// trigger is armed last, once the stages have hidden their targets.
void Encounter::Setup() {
    sceneObject().SetActive(true);
    CollectStages();
    if (engine::Collider* collider = _collider.Get()) {
        collider->sceneObject().SetLayer(kTriggerLayer);
        collider->SetIsTrigger(true);
    }
    if (engine::Text* hint = _encounterHintText.Get()) hint->SetText(GetRaidName());
    for (const engine::Ref<EncounterStage>& stage : _stages)
        if (EncounterStage* s = stage.Get()) s->Setup();
    SetWaiting(true);
}

void Encounter::Hide() {
    sceneObject().SetActive(false);
}

void Encounter::CollectStages() {
    _stages.clear();
    for (EncounterStage* stage : sceneObject().GetComponentsInChildren<EncounterStage>(true))
        _stages.emplace_back(stage);
    // The first stage's parent stands for all of them. The holder is copied and destroyed as a
    // whole, so every stage has to sit under that one parent to be replaced after a failure.
    _stageHolder = _stages.empty() ? nullptr : _stages.front()->transform().parent();
}

// An encounter without requirements can be entered, and an empty slot in the list counts as met.
bool Encounter::AreRequirementsMet() const {
    return std::all_of(_requirements.begin(), _requirements.end(), [](const auto& requirement) {
        return requirement == nullptr || requirement->IsRequirementMet();
    });
}

bool Encounter::StartEncounter() {
    if (_running || RaidScene::ActiveRaid() != nullptr || !AreRequirementsMet()) return false;
    _running = true;
    // Has to come before the first stage starts, so that the copy holds stages nobody has played.
    // Encounters that do not fail on death skip the cost and have nothing to go back to.
    if (_failOnPlayerDeath) MakeStageCopies();
    if (vexa::CameraManager* cameras = Cameras()) {
        cameras->AddCameraOverrideRequest(*this);
        // Set only when the request was really made, so that RemoveCameraRequest knows whether
        // there is one to take back.
        _cameraRequested = true;
    }
    ToggleRequirementAiPowers(true);
    HealPlayerAndSquad();
    SetWaiting(false);
    ListenForRespawn(true);
    Started.Raise(*this);
    EncounterEvents::Started.Raise(*this);
    HidePopover();
    // Last, because stages whose objectives are met at once run through inside this call. The
    // whole encounter can then be completed before it returns, and listeners must have heard
    // Started before Completed. True therefore means it was started, not that it is still running.
    NextStage();
    return true;
}

void Encounter::MakeStageCopies() {
    _stageCopies.clear();
    // A copy left from an earlier attempt is dropped first, so at most one spare set exists.
    if (engine::Transform* old = _stageCopyHolder.Get()) engine::Object::Destroy(&old->sceneObject());
    _stageCopyHolder = nullptr;
    engine::Transform* holder = _stageHolder.Get();
    if (holder == nullptr) return;
    engine::SceneObject* copy = engine::Instantiate(holder->sceneObject(), holder->parent());
    if (copy == nullptr) return;
    copy->transform().SetPositionAndRotation(holder->position(), holder->rotation());
    // The spare set stays inactive, out of play beside the original, until FailEncounter switches
    // it on.
    copy->SetActive(false);
    _stageCopyHolder = &copy->transform();
    for (EncounterStage* stage : copy->GetComponentsInChildren<EncounterStage>(true))
        _stageCopies.emplace_back(stage);
}

void Encounter::NextStage() {
    if (!_running) return;
    // Picks the first stage not yet completed, in hierarchy order, passing over destroyed ones:
    // with the first of three done, the second is started. An encounter with no stages completes
    // straight away.
    const auto next = std::find_if(_stages.begin(), _stages.end(), [](const engine::Ref<EncounterStage>& stage) {
        return stage.Get() != nullptr && !stage->IsCompleted();
    });
    if (next == _stages.end()) {
        _currentStage = nullptr;
        CompleteEncounter();
        return;
    }
    // Set before the start: a stage done inside its own start calls NextStage again from within,
    // and setting it afterwards would overwrite the newer stage with the older one.
    _currentStage = *next;
    (*next)->StartStage([self = engine::Ref<Encounter>(this)] {
        // Goes through a Ref instead of a bare pointer, so a callback arriving after the encounter
        // is gone does nothing.
        if (Encounter* encounter = self.Get()) encounter->NextStage();
    });
}

void Encounter::CompleteEncounter() {
    // Cleared first, so that a stray stage callback or a player death from here on finds nothing
    // to advance or fail.
    _running = false;
    ListenForRespawn(false);
    HealPlayerAndSquad();
    ToggleRequirementAiPowers(false);
    // The record first and one flush after the payment: a game killed on the way has either both on disk or neither,
    // so the reward is never paid twice nor the encounter marked done unpaid.
    RaidScene* raid = sceneObject().GetComponentInParent<RaidScene>(true);
    if (raid != nullptr) raid->RecordCompleted(_type);
    // Without a raid scene above it the encounter still pays, but nothing is recorded or saved
    // here.
    if (const EncounterReward* reward = _encounterReward.get()) reward->GetReward();
    if (raid != nullptr && raid->Record() != nullptr) {
        // A failed save is only logged; the encounter still closes and its events still go out.
        if (auto saved = Save::Instance().ForceSaveToDisk(); !saved)
            engine::Log::Error("The completed encounter could not be saved: " + saved.error().message, this);
    }
    sceneObject().SetActive(false);
    Completed.Raise(*this);
    // Carries the type, whereas the shared Started and Failed events carry the encounter itself.
    EncounterEvents::Completed.Raise(_type);
    RemoveCameraRequest();
}

void Encounter::FailEncounter() {
    // Only an attempt that kept a fresh copy can be put back.
    if (!_running || _stageCopyHolder.IsNull()) return;
    _running = false;
    ListenForRespawn(false);
    SetWaiting(true);
    // Every stage is told, also those already done or not yet begun: a death in the second of
    // three stages raises three stage failures. It must happen before the holder goes, while the
    // stages can still release the squad.
    for (const engine::Ref<EncounterStage>& stage : _stages)
        if (EncounterStage* s = stage.Get()) s->OnStageFailed();
    if (engine::Transform* holder = _stageHolder.Get()) {
        // Out of play at once: the destroy itself waits for the end of the frame.
        holder->sceneObject().SetActive(false);
        engine::Object::Destroy(&holder->sceneObject());
    }
    _stageHolder = _stageCopyHolder;
    // Must be emptied once the copy has become the live holder, or the MakeStageCopies of the next
    // attempt would destroy the stages in play as an old copy.
    _stageCopyHolder = nullptr;
    if (engine::Transform* holder = _stageHolder.Get()) holder->sceneObject().SetActive(true);
    _stages = std::move(_stageCopies);
    // A vector that was moved from has no guaranteed content, so it is emptied explicitly.
    _stageCopies.clear();
    _currentStage = nullptr;
    // The copies have not been set up yet: each gathers the objectives among its own children and
    // hides their targets for the new attempt.
    for (const engine::Ref<EncounterStage>& stage : _stages)
        if (EncounterStage* s = stage.Get()) s->Setup();
    ToggleRequirementAiPowers(false);
    Failed.Raise(*this);
    EncounterEvents::Failed.Raise(*this);
    RemoveCameraRequest();
}

// Runs at the start and on completion, not on failure. Living squad members are healed and dead
// ones revived; with no registry only the player is healed.
void Encounter::HealPlayerAndSquad() {
    if (vexa::Player* player = CurrentPlayer()) player->ModifyHealth(player->MaxHealth());
    WorldObjectRegistry* registry = WorldObjectRegistry::Instance();
    if (registry == nullptr) return;
    for (VexaAgent* minion : registry->Get<VexaAgent>(false)) {
        if (minion->IsAlive()) {
            minion->ModifyHealth(minion->MaxHealth());
        } else {
            minion->ReviveVexaAgent();
        }
    }
}

// Only requirements for an unlocked AI power matter here; the cast gives null for other kinds and
// for empty slots. Called with true at the start and with false at either ending.
void Encounter::ToggleRequirementAiPowers(bool on) {
    vexa::Player* player = CurrentPlayer();
    if (player == nullptr) return;
    for (const auto& requirement : _requirements)
        if (const auto* ai = dynamic_cast<const AiPowerUnlockedRequirement*>(requirement.get()))
            player->ToggleAiPower(ai->PowerType(), on);
}

// The trigger and its dashed line go together: both are on only while the encounter can be
// offered.
void Encounter::SetWaiting(bool waiting) {
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(waiting);
    if (engine::SceneObject* line = _dashedLine.Get()) line->SetActive(waiting);
}

void Encounter::RemoveCameraRequest() {
    // Makes repeated calls harmless, as when an encounter that has completed is destroyed later.
    if (!_cameraRequested) return;
    _cameraRequested = false;
    if (vexa::CameraManager* cameras = Cameras()) cameras->RemoveCameraOverrideRequest(*this);
}

void Encounter::ListenForRespawn(bool listen) {
    // Keeps add and remove paired, so one respawn is not handled twice.
    if (listen == _listeningForRespawn) return;
    _listeningForRespawn = listen;
    if (listen) {
        vexa::Player::Respawned.Add(this, &Encounter::OnPlayerRespawned);
    } else {
        vexa::Player::Respawned.Remove(this, &Encounter::OnPlayerRespawned);
    }
}

// The raid scene decides, as the one that knows the active raid; an encounter standing alone fails by itself.
void Encounter::OnPlayerRespawned() {
    if (RaidScene* raid = sceneObject().GetComponentInParent<RaidScene>(true)) {
        raid->OnPlayerRespawned();
    } else if (_failOnPlayerDeath) {
        FailEncounter();
    }
}

void Encounter::HidePopover() {
    if (IEncounterScreens* s = screens; s != nullptr && _playerInside) s->HideEncounterPopover(*this);
    // Cleared even when no screens are registered. After a start has closed the popover, the
    // player walking out of the zone does not ask to hide it again.
    _playerInside = false;
}

// With the raid name "Raid", the suffix "North" gives "Raid North" and an empty one just "Raid".
std::string Encounter::TitleWith(const std::string& nameSuffix) {
    return nameSuffix.empty() ? Remote::RaidName() : Remote::RaidName() + " " + nameSuffix;
}

std::string Encounter::GetRaidName() const {
    return Remote::RaidName() + " " + _encounterNameSuffix;
}

int Encounter::GetStageIndex(const EncounterStage& stage) const {
    for (std::size_t i = 0; i < _stages.size(); ++i)
        if (_stages[i].Get() == &stage) return static_cast<int>(i);
    return 0;
}

EncounterStage* Encounter::CurrentStage() const {
    return _currentStage.Get();
}

// Falls back to the encounter's own transform, so the result is never null.
engine::Transform* Encounter::RevealTarget() const {
    engine::Transform* target = _revealTarget.Get();
    return target != nullptr ? target : &transform();
}

engine::Vector3 Encounter::UiPosition() const {
    return transform().position() + _uiOffset;
}

CameraSettingsOffset Encounter::GetCameraSettings() const {
    CameraSettingsOffset offset;
    offset.fovOffset = static_cast<float>(Remote::RaidEncounterFov());
    return offset;
}

void Encounter::OnTriggerEnter(engine::Collider& other) {
    if (other.GetComponent<vexa::Player>() == nullptr) return;
    // Recorded even without screens, since HidePopover relies on it to know whether an offer may
    // be open.
    _playerInside = true;
    if (IEncounterScreens* s = screens) s->ShowEncounterPopover(*this);
}

void Encounter::OnTriggerExit(engine::Collider& other) {
    if (other.GetComponent<vexa::Player>() == nullptr) return;
    HidePopover();
}

void Encounter::OnDestroy() {
    // The respawn event is static and outlives this object, so a listener left on it would be
    // called on a destroyed encounter.
    ListenForRespawn(false);
    RemoveCameraRequest();
    // A raid scene unloaded under the player reports no trigger exit: its offer would stay up, pointing at
    // requirements that are gone.
    HidePopover();
}

// Lists only the authored settings. Running state, stages and copies are left out, as Setup and
// StartEncounter build them.
void Encounter::Reflect(engine::TypeBuilder<Encounter>& t) {
    t.Field("_encounterNameSuffix", &Encounter::_encounterNameSuffix)
        .Field("_encounterHintText", &Encounter::_encounterHintText)
        .Field("_type", &Encounter::_type)
        .Field("_uiOffset", &Encounter::_uiOffset)
        .Field("_collider", &Encounter::_collider)
        .Field("_dashedLine", &Encounter::_dashedLine)
        .Field("_requirements", &Encounter::_requirements)
        .Field("_failOnPlayerDeath", &Encounter::_failOnPlayerDeath)
        .Field("_revealTarget", &Encounter::_revealTarget)
        .Field("_encounterReward", &Encounter::_encounterReward);
}

namespace {
const engine::TypeRegistrar<Encounter> registrar("Encounter");
}

}  // namespace vexa
