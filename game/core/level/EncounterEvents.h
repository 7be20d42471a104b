// The raid encounters' completion news, declared below the encounters so that quests can follow it before the
// encounters exist; an encounter raises it with its type when it is completed.
#pragma once

#include "engine/core/Event.h"
#include "game/core/types/EncounterType.h"

namespace vexa {

class EncounterEvents {
public:
    static engine::Event<EncounterType> Completed;

    static void ResetForTests();
};

}  // namespace vexa
