// The root of a raid scene, loaded next to the base once the player has earned it: it hides the encounters completed
// in earlier visits, sets up the others, keeps the running one as the game-wide active raid and records completions.
#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Ref.h"
#include "game/core/level/IRaidEncounter.h"
#include "game/core/level/VexaScene.h"

namespace vexa {

class RaidSave;

class RaidScene : public VexaScene {
public:
    // The running encounter; none while no encounter runs.
    static IRaidEncounter* ActiveRaid();
    // What a way out of the base (a hunt, a gate) says while an encounter runs.
    static constexpr const char* kFinishRaidText = "FINISH RAID FIRST";

    // Takes the raid's record (a `RaidSave`: the level hands the one of the raid index).
    void Init(SceneSave& save) override;
    // The scene's encounter of that type (the first one found of it), or none.
    IRaidEncounter* GetEncounter(EncounterType type) const;
    // The running encounter asks when the player is back on his feet: one that fails on death is failed.
    void OnPlayerRespawned();
    // Puts the type in the raid record and marks the record for the next flush; a second time changes nothing.
    void RecordCompleted(EncounterType type);
    // The record handed to Init while it is still the live one; none before Init or after the store was reloaded.
    RaidSave* Record() const;

    void OnDestroy() override;

    static void ResetForTests();
    static void Reflect(engine::TypeBuilder<RaidScene>& t);

private:
    void OnEncounterStarted(IRaidEncounter& encounter);
    void OnEncounterCompleted(EncounterType type);
    void Unsubscribe();

    RaidSave* _raidSave = nullptr;
    std::uint64_t _saveGeneration = 0;
    std::map<EncounterType, engine::Ref<engine::Component>> _encounterMap;
    bool _subscribed = false;
};

}  // namespace vexa
