// The raid encounters' news, declared below the encounters so that the raid scene and the quests can follow it before
// the encounters exist: an encounter raises `Started` and `Failed` with itself and `Completed` with its type.
#pragma once

#include "engine/core/Event.h"
#include "game/core/types/EncounterType.h"

namespace vexa {

class IRaidEncounter;

class EncounterEvents {
public:
    static engine::Event<IRaidEncounter&> Started;
    static engine::Event<EncounterType> Completed;
    static engine::Event<IRaidEncounter&> Failed;

    static void ResetForTests();
};

}  // namespace vexa
