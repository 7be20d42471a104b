// Where a currency can be obtained now (a converter, a hunt entrance, a spawner, the nearest breakable that drops
// it). The objects that answer live above this layer, so the lookup is installed here by whoever builds it; until
// one is, nobody can tell, and callers must not act as if there were no source.
#pragma once

#include <functional>
#include <utility>

#include "game/core/types/CurrencyType.h"

namespace engine {
class Transform;
}

namespace vexa {

class CurrencySources {
public:
    using Finder = std::function<engine::Transform*(CurrencyType)>;

    static void SetFinder(Finder finder) { _finder = std::move(finder); }
    static bool HasFinder() { return static_cast<bool>(_finder); }
    // The source's transform, or none (also when no lookup is installed).
    static engine::Transform* GetClosestCurrencySourceTransform(CurrencyType type);

    static void ResetForTests() { _finder = nullptr; }

private:
    static Finder _finder;
};

}  // namespace vexa
