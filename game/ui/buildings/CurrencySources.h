// Where the interface sends the player for a currency: the world object it can be obtained from now, revealed by the
// camera. The search over the world's sources (converters, hunt entrances, spawners, breakables) is set by whoever
// owns it; until one is set no source is known.
#pragma once

#include <functional>

#include "game/core/types/CurrencyType.h"

namespace engine {
class Transform;
}

namespace vexa {

class CurrencySources {
public:
    using Finder = std::function<engine::Transform*(CurrencyType)>;

    static void SetFinder(Finder finder);
    static engine::Transform* GetClosestCurrencySourceTransform(CurrencyType type);
    // Queues a camera reveal of the source that stays 1 s; false when there is no source to show.
    static bool ShowClosestCurrencySource(CurrencyType type);

    static constexpr float kRevealStay = 1.0f;

    static void ResetForTests();
};

}  // namespace vexa
