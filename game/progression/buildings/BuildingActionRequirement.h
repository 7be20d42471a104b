// One level of a building action: the currencies to pay (a currency may repeat), the duration and an optional
// unlock rule.
#pragma once

#include <memory>
#include <vector>

#include "game/core/loot/Loot.h"
#include "game/progression/conditions/SubscribableCondition.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class BuildingActionRequirement {
public:
    BuildingActionRequirement() = default;
    BuildingActionRequirement(std::vector<Loot> loot, int duration) : loot(std::move(loot)), duration(duration) {}
    BuildingActionRequirement(const BuildingActionRequirement& other);
    BuildingActionRequirement& operator=(const BuildingActionRequirement& other);
    BuildingActionRequirement(BuildingActionRequirement&&) noexcept = default;
    BuildingActionRequirement& operator=(BuildingActionRequirement&&) noexcept = default;

    // The authored seconds times the remote multiplier for the claimed quests, to the nearest integer (ties to
    // even); read anew at each use, so claims change the remaining time of running actions.
    int Duration() const;
    // True without a rule.
    bool IsConditionMet() const;
    SubscribableCondition* Condition() const { return _actionCondition.get(); }
    void SetCondition(std::unique_ptr<SubscribableCondition> condition) { _actionCondition = std::move(condition); }

    static void Reflect(engine::TypeBuilder<BuildingActionRequirement>& t);

    std::vector<Loot> loot;
    int duration = 0;

private:
    std::unique_ptr<SubscribableCondition> _actionCondition;
};

}  // namespace vexa
