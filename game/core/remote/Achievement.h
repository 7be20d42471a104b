// `Achievement`: one achievement of the remote text `achievementsSettings`: its title, the counter it follows and
// the tier targets in ascending order.
#pragma once

#include <string>
#include <vector>

#include "game/core/types/AchievementType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

struct Achievement {
    std::string name;
    AchievementType type = AchievementType::Ghouls;
    std::vector<int> targets;

    // The first target above the status in list order; the last target once the status reaches them all; 0 without
    // targets.
    int GetTargetByStatus(int status) const;

    bool operator==(const Achievement&) const = default;
    static void Reflect(engine::TypeBuilder<Achievement>& t);
};

}  // namespace vexa
