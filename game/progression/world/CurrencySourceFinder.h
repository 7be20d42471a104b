// Where a currency can be obtained in the world now: the hunt entrance, converter or spawner that gives it, else the
// nearest breakable still dropping it. It reads the scene's world registry; the game scene's level installs it as
// the game's currency-source lookup (`CurrencySources`).
#pragma once

#include "engine/core/Math.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/types/HuntType.h"

namespace engine {
class Transform;
}

namespace vexa {

class BreakableObject;
class WorldObjectRegistry;

class CurrencySourceFinder {
public:
    // The spawner of the boss that carries the key.
    static constexpr const char* KeyKeeperQuestId = "KeyKeeperBoss";

    // `from` is where breakables are measured from (the player). None when nothing in the world gives the currency
    // now, also when its only source lies in a locked area.
    static engine::Transform* GetClosestCurrencySourceTransform(WorldObjectRegistry& registry, CurrencyType type,
                                                                const engine::Vector3& from);
    // Among the registered breakables that are alive, can be damaged, still hold loot of the type and lie in an
    // unlocked area (outside every area counts as locked): the nearest; the later one wins a tie.
    static BreakableObject* GetClosestBreakableForLoot(WorldObjectRegistry& registry, CurrencyType type,
                                                       const engine::Vector3& from);

private:
    // The first entrance of that hunt; it counts only inside an unlocked area.
    static engine::Transform* GetHuntEntrance(WorldObjectRegistry& registry, HuntType hunt);
    // The first converter to the currency; it counts outside every area or in an unlocked one.
    static engine::Transform* GetConverter(WorldObjectRegistry& registry, CurrencyType type);
    // The first spawner of the item that is not done.
    static engine::Transform* GetQuestItemSpawner(WorldObjectRegistry& registry, CurrencyType type);
    static engine::Transform* GetKeyKeeperSpawner(WorldObjectRegistry& registry);
};

}  // namespace vexa
