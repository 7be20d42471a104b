// The two moments of the player's break swing that effects follow: a swing starts, and a swing has ended or was
// cancelled. The break action carries them as a base, so effects reach them without the actors above.
#pragma once

#include "engine/core/Event.h"

namespace vexa {

class BreakActionEvents {
public:
    virtual ~BreakActionEvents() = default;

    engine::Event<> OnBreakAction;
    engine::Event<> AfterBreakAction;
};

}  // namespace vexa
