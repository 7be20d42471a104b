// A breakable that needs the player's saved break power to reach a level.
#pragma once

#include "game/core/world/BreakableObjectRequirement.h"

namespace vexa {

class BreakPowerRequirement : public BreakableObjectRequirement {
public:
    BreakPowerRequirement() = default;
    explicit BreakPowerRequirement(int required) : requiredBreakPower(required) {}

    bool DisplayPopover() const override { return true; }
    bool IsRequirementMet() const override;
    // "NEED\nBREAK POWER " and the level in yellow.
    std::string GetFeedbackString() const override;
    int GetRequirementValue() const override { return requiredBreakPower; }
    int GetRequirement() const { return requiredBreakPower; }

    // The player's break power as saved (1 before any save).
    static int PlayerBreakPower();

    int requiredBreakPower = 1;

    static void Reflect(engine::TypeBuilder<BreakPowerRequirement>& t);
};

}  // namespace vexa
