// One condition a breakable object needs before hits take its health (enough break power, enough claimed quests,
// other breakables gone), authored inline in the breakable's ordered list; evaluated on every hit, never cached.
#pragma once

#include <string>

#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class BreakableObjectRequirement {
public:
    virtual ~BreakableObjectRequirement() = default;

    // Whether a refused hit may show the can't-break popover or a feedback text for it.
    virtual bool DisplayPopover() const = 0;
    virtual bool IsRequirementMet() const = 0;
    virtual std::string GetFeedbackString() const = 0;
    // What the player still lacks, or what is needed (kind-specific).
    virtual int GetRequirementValue() const = 0;

    static void Reflect(engine::TypeBuilder<BreakableObjectRequirement>& t);
};

}  // namespace vexa
