// `HaveResourcesQuest`: a quest kind counting an amount of one currency, either every unit owned or only what is
// picked up while the quest runs.
#pragma once

#include <map>

#include "game/core/config/IResourceRequirementProvider.h"
#include "game/core/config/Quest.h"
#include "game/core/types/CurrencyType.h"

namespace vexa {

class HaveResourcesQuest : public Quest, public IResourceRequirementProvider {
public:
    CurrencyType Type() const { return _type; }

    // The whole requirement, whatever the player owns or has collected.
    std::map<CurrencyType, int> GetRequirement() override { return {{_type, _requirement}}; }
    bool IsRequirementActive() const override { return true; }

    static void Reflect(engine::TypeBuilder<HaveResourcesQuest>& t);

    // Read directly by the processor and the fail-safe.
    bool onlyCountNewPickups = true;

private:
    CurrencyType _type = CurrencyType::Meat;
};

}  // namespace vexa
