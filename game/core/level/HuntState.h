// The hunt manager's static hunt-active flag and hunt-completed news, declared below the actors so that the camera,
// the actors and the quests can follow them without reaching up to the hunt manager, which sets and raises them.
#pragma once

#include "engine/core/Event.h"
#include "game/core/types/HuntType.h"

namespace vexa {

class HuntState {
public:
    static bool huntActive;
    // At most once per hunt, when its objectives are all done.
    static engine::Event<HuntType> HuntCompleted;

    static void ResetForTests();
};

}  // namespace vexa
