/*
 * Keeps the process-wide active raid and this scene's map of encounters in step with the encounter
 * events. Init comes first: it takes the record, builds the map and subscribes. After that a start
 * event sets the active raid, while a completion event writes to the record and clears the active
 * raid if the type matches.
 */
#include "game/core/level/RaidScene.h"

#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"
#include "game/core/level/EncounterEvents.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/RaidSave.h"

namespace vexa {

namespace {

// A weak handle: an encounter destroyed with its scene must not stay the active raid.
engine::Ref<engine::Component>& ActiveRaidRef() {
    static engine::Ref<engine::Component> active;
    return active;
}

const engine::ProcessReset reset{[] { RaidScene::ResetForTests(); }};

}  // namespace

IRaidEncounter* RaidScene::ActiveRaid() {
    // The handle stores a component, so the encounter interface is recovered by a cast, which
    // gives null for an empty or dead handle.
    return dynamic_cast<IRaidEncounter*>(ActiveRaidRef().Get());
}

void RaidScene::ResetForTests() {
    ActiveRaidRef() = nullptr;
}

void RaidScene::Init(SceneSave& save) {
    VexaScene::Init(save);
    // The level hands the raid record here and nowhere else.
    _raidSave = &static_cast<RaidSave&>(save);
    // The record is kept as a raw pointer, so the generation is noted with it; Record compares the
    // two and withholds the pointer once the save data has been replaced.
    _saveGeneration = Save::DataGeneration();
    ActiveRaidRef() = nullptr;
    _encounterMap.clear();
    for (engine::Component* component : sceneObject().GetComponentsInChildren<engine::Component>(false)) {
        auto* encounter = dynamic_cast<IRaidEncounter*>(component);
        if (encounter == nullptr) continue;
        // A second encounter of a type already in the map is neither hidden nor set up.
        if (!_encounterMap.emplace(encounter->Type(), engine::Ref<engine::Component>(component)).second) continue;
        if (_raidSave->IsEncounterCompleted(encounter->Type())) {
            encounter->Hide();
        } else {
            encounter->Setup();
        }
    }
    // Init may run again on the same scene; a second subscription would run each handler twice per
    // event.
    if (!_subscribed) {
        EncounterEvents::Started.Add(this, &RaidScene::OnEncounterStarted);
        EncounterEvents::Completed.Add(this, &RaidScene::OnEncounterCompleted);
        _subscribed = true;
    }
}

IRaidEncounter* RaidScene::GetEncounter(EncounterType type) const {
    const auto it = _encounterMap.find(type);
    return it != _encounterMap.end() ? dynamic_cast<IRaidEncounter*>(it->second.Get()) : nullptr;
}

RaidSave* RaidScene::Record() const {
    return Save::DataGeneration() == _saveGeneration ? _raidSave : nullptr;
}

void RaidScene::OnPlayerRespawned() {
    IRaidEncounter* active = ActiveRaid();
    if (active == nullptr || !active->FailOnPlayerDeath()) return;
    // Cleared before the failure runs, so that code called from FailEncounter already sees no
    // active raid.
    ActiveRaidRef() = nullptr;
    active->FailEncounter();
}

void RaidScene::RecordCompleted(EncounterType type) {
    RaidSave* save = Record();
    // Leaving here for a known completion also avoids marking the save as changed for nothing.
    if (save == nullptr || save->IsEncounterCompleted(type)) return;
    save->SetEncounterCompleted(type);
    Save::MarkChanged<GameProgressSave>();
}

void RaidScene::OnEncounterStarted(IRaidEncounter& encounter) {
    ActiveRaidRef() = dynamic_cast<engine::Component*>(&encounter);
}

void RaidScene::OnEncounterCompleted(EncounterType type) {
    RecordCompleted(type);
    // Completing a type other than the running one is recorded but leaves the active raid in
    // place.
    if (IRaidEncounter* active = ActiveRaid(); active != nullptr && active->Type() == type) ActiveRaidRef() = nullptr;
}

void RaidScene::Unsubscribe() {
    if (!_subscribed) return;
    EncounterEvents::Started.Remove(this, &RaidScene::OnEncounterStarted);
    EncounterEvents::Completed.Remove(this, &RaidScene::OnEncounterCompleted);
    _subscribed = false;
}

void RaidScene::OnDestroy() {
    // The events are static and outlive the scene, so a handler left behind would be called on a
    // destroyed object.
    Unsubscribe();
}

void RaidScene::Reflect(engine::TypeBuilder<RaidScene>& t) {
    t.Base<VexaScene>();
}

namespace {
const engine::TypeRegistrar<RaidScene> registrar("RaidScene");
}

}  // namespace vexa
