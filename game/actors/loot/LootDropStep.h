// One authored step of an object's loot: what drops when the object's health passes that step.
#pragma once

#include <vector>

#include "game/core/loot/Loot.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

struct LootDropStep {
    std::vector<Loot> loot;

    static void Reflect(engine::TypeBuilder<LootDropStep>& t);
};

}  // namespace vexa
