// `LootContainer`: an authored flat list of loot.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/actors/loot/ILootProvider.h"

namespace engine {
// Declared here so that Reflect can name the builder without including the reflection header.
template <class T>
class TypeBuilder;
}

namespace vexa {

class LootContainer : public engine::Component, public ILootProvider {
public:
    // Returns a copy, so callers may change their list freely.
    std::vector<Loot> GetLoot() const override { return _loot; }

    static void Reflect(engine::TypeBuilder<LootContainer>& t);

private:
    std::vector<Loot> _loot;
};

}  // namespace vexa
