// Where a currency can be obtained now (a converter, a hunt entrance, a spawner, the nearest breakable that drops
// it). The objects that answer live above this layer, so the lookup is installed here by whoever builds it (the game
// scene's level); until one is, nobody can tell, and callers must not act as if there were no source.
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

    // `owner` marks who installed it, so that a scene going away takes only its own lookup with it.
    static void SetFinder(Finder finder, const void* owner = nullptr) {
        _finder = std::move(finder);
        _owner = owner;
    }
    // Nothing when another owner has installed its lookup since.
    static void RemoveFinder(const void* owner) {
        if (_owner != owner) return;
        _finder = nullptr;
        _owner = nullptr;
    }
    static bool HasFinder() { return static_cast<bool>(_finder); }
    // The source's transform, or none (also when no lookup is installed).
    static engine::Transform* GetClosestCurrencySourceTransform(CurrencyType type);

    static void ResetForTests() { SetFinder(nullptr); }

private:
    static Finder _finder;
    static const void* _owner;
};

}  // namespace vexa
