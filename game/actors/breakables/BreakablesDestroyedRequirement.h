// A breakable that opens once the listed breakables are gone (an empty list is met). It never shows feedback.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/core/world/BreakableObjectRequirement.h"

namespace vexa {

class BreakableObject;

class BreakablesDestroyedRequirement : public BreakableObjectRequirement {
public:
    bool DisplayPopover() const override { return false; }
    bool IsRequirementMet() const override { return GetRequirementValue() == 0; }
    std::string GetFeedbackString() const override { return {}; }
    // The listed breakables still alive.
    int GetRequirementValue() const override;

    void SetObjects(std::vector<engine::Ref<BreakableObject>> objects) { _objects = std::move(objects); }

    static void Reflect(engine::TypeBuilder<BreakablesDestroyedRequirement>& t);

private:
    std::vector<engine::Ref<BreakableObject>> _objects;
};

}  // namespace vexa
