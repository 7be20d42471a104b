// What the raid scene needs of an encounter: the encounters live above the scene root's library, so the root reaches
// them through this and through the encounter events.
#pragma once

#include "game/core/types/EncounterType.h"

namespace vexa {

class IRaidEncounter {
public:
    virtual ~IRaidEncounter() = default;
    virtual EncounterType Type() const = 0;
    virtual bool FailOnPlayerDeath() const = 0;
    // Readies a waiting encounter: its stages gathered, their targets hidden, its trigger live.
    virtual void Setup() = 0;
    // Throws the running attempt away and waits to be started again.
    virtual void FailEncounter() = 0;
    // Hides an encounter completed in an earlier visit.
    virtual void Hide() = 0;
};

}  // namespace vexa
