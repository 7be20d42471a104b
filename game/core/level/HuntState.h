// The hunt manager's static hunt-active flag and hunt-completed news, declared below the actors so that the camera,
// the actors and the quests can follow them without reaching up to the hunt manager, which sets and raises them.
#pragma once

#include "engine/core/Event.h"
#include "game/core/types/HuntType.h"

namespace vexa {

class HuntState {
public:
    // Set while a hunt is being loaded or played.
    static bool huntActive;
    // Before the hunt level is copied, once it is played, and once the player is back in the base.
    static engine::Event<> EnteringHunt;
    static engine::Event<> HuntEntered;
    static engine::Event<> HuntExited;
    // At most once per hunt, when its objectives are all done.
    static engine::Event<HuntType> HuntCompleted;

    static void ResetForTests();
};

}  // namespace vexa
