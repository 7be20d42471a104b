/*
 * Joins rows of loot into one list in row order; entries of the same currency stay separate and
 * their amounts are not summed.
 */
#include "game/core/loot/Loot.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

std::vector<Loot> Loot::Flatten(const std::vector<std::vector<Loot>>& rows) {
    std::vector<Loot> all;
    for (const auto& row : rows)
        all.insert(all.end(), row.begin(), row.end());
    return all;
}

void Loot::Reflect(engine::TypeBuilder<Loot>& t) {
    t.Field("type", &Loot::type).Field("amount", &Loot::amount);
}

namespace {
const engine::TypeRegistrar<Loot> registrar("Loot");
}

}  // namespace vexa
