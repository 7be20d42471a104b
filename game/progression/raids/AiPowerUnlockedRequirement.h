// An encounter requirement of owning one AI power; while the encounter runs the player wears that power's visuals.
#pragma once

#include "game/core/types/AiPowerType.h"
#include "game/progression/raids/EncounterRequirement.h"

namespace vexa {

class AiPowerUnlockedRequirement : public EncounterRequirement {
public:
    static constexpr const char* Format = "<color={0}>{1}</color>";

    AiPowerUnlockedRequirement() = default;
    explicit AiPowerUnlockedRequirement(AiPowerType type) : _aiPowerType(type) {}

    // The power's configured name in title case.
    std::string GetRequirementLabel() const override;
    // "Equipped" in green when owned, "Missing" in red otherwise.
    std::string GetRequirementLevel() const override;
    SpriteRef GetRequirementIcon() const override;
    bool IsRequirementMet() const override;
    // The AI altar, where the power is upgraded.
    void RevealTarget() const override;
    AiPowerType PowerType() const { return _aiPowerType; }

    static void Reflect(engine::TypeBuilder<AiPowerUnlockedRequirement>& t);

private:
    AiPowerType _aiPowerType = AiPowerType::Green;
};

}  // namespace vexa
