// The quest chain's three static events, declared below the actors so that the player and the other actors can
// follow them without reaching up to the quest manager, which raises them and names them as its own.
#pragma once

#include "engine/core/Event.h"

namespace vexa {

class QuestProcessor;

class QuestEvents {
public:
    // Called in the order they subscribed.
    static engine::Event<QuestProcessor*> QuestStarted;
    static engine::Event<QuestProcessor*> QuestProgressed;
    static engine::Event<QuestProcessor*> QuestClaimed;

    static void ResetForTests();
};

}  // namespace vexa
