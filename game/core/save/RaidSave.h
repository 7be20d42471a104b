// `RaidSave`: the raid scenes' record (an element of `GameProgressSave::_raids`; the raid scenes share
// the one element): the scene part and the completed encounters.
#pragma once

#include <vector>

#include "game/core/save/SceneSave.h"
#include "game/core/types/EncounterType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class RaidSave : public SceneSave {
public:
    bool IsEncounterCompleted(EncounterType type) const;
    // Adds it once.
    void SetEncounterCompleted(EncounterType type);
    // Removes it when present.
    void DebugRemoveCompletedEncounter(EncounterType type);
    const std::vector<EncounterType>& CompletedEncounters() const { return _completedEncounters; }

    bool operator==(const RaidSave&) const = default;
    static void Reflect(engine::TypeBuilder<RaidSave>& t);

private:
    std::vector<EncounterType> _completedEncounters;
};

}  // namespace vexa
