// One entry requirement of an encounter, as its popover lists it: a label, a level text, an icon, whether it holds,
// and a camera visit to where it can be met.
#pragma once

#include <string>

#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/config/SpriteRef.h"

namespace vexa {

class EncounterRequirement {
public:
    virtual ~EncounterRequirement() = default;

    virtual std::string GetRequirementLabel() const = 0;
    virtual std::string GetRequirementLevel() const = 0;
    virtual SpriteRef GetRequirementIcon() const = 0;
    virtual bool IsRequirementMet() const = 0;
    virtual void RevealTarget() const = 0;

    static void Reflect(engine::TypeBuilder<EncounterRequirement>& t);
};

}  // namespace vexa
