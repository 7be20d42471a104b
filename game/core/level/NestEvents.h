// The nest's static level event, its level-up request and its saved level, declared below the nest so that
// buildings, unlock rules and the nest upgrade can use them before the nest itself exists; the nest raises the event
// and follows the request, naming both as its own.
#pragma once

#include "engine/core/Event.h"

namespace vexa {

class NestEvents {
public:
    // After each level-up of the nest, with the new level.
    static engine::Event<int> LevelledUp;
    // The nest upgrade was claimed: the nest levels up (and claims its rewards) when it follows this.
    static engine::Event<> LevelUpRequested;

    // The nest level of the base scene record; 0 without a save store.
    static int Level();

    static void ResetForTests();
};

}  // namespace vexa
