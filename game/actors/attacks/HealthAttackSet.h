// `HealthAttackSet`: the attacks an agent uses from a health percentage down, possibly played through only once.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class AttackData;

struct HealthAttackSet {
    int healthThreshold = 0;
    bool useOnlyOnce = false;
    std::vector<engine::Ref<AttackData>> attacks;
    bool _hasBeenUsed = false;

    bool IsUsedUp() const { return useOnlyOnce && _hasBeenUsed; }
    bool CanBeUsed(int healthPercent) const { return !IsUsedUp() && healthPercent >= healthThreshold; }
    void MarkAsUsed() { _hasBeenUsed = true; }

    static void Reflect(engine::TypeBuilder<HealthAttackSet>& t);
};

}  // namespace vexa
