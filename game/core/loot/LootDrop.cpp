/*
 * Credits loot to the wallet at once and then shows it as pickups worth 1 each. Drop raises the
 * reserve and the currency by an entry's full amount; after that, each SpawnCounted call either
 * leaves 1 of the reserve to a pickup or takes it back itself. A tween paces the larger amounts,
 * and its kill callback settles whatever was not spawned.
 */
#include "game/core/loot/LootDrop.h"

#include <algorithm>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/core/PoolSystem.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/loot/LootObject.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {

// What a spread drop has handed to pickups so far.
struct SpreadDrop {
    // Shared by the tween's update and kill callbacks, which both run after Drop's loop has moved
    // on.
    int spawned = 0;
};

}  // namespace

void LootDrop::Drop(const engine::Vector3& position, const std::string& source, const std::vector<Loot>& loot) {
    for (const Loot& entry : loot) {
        // Zero and negative amounts are skipped, so a drop can never take currency away.
        if (entry.amount <= 0) continue;
        const CurrencyType type = entry.type;
        const int amount = entry.amount;
        // Counted now, in one saved change: the pickups that follow only show it.
        Currencies::ModifyReserve(type, amount);
        Currencies::ModifyCurrency(type, amount, true);
        if (amount == 1) {
            SpawnCounted(position, source, type);
            continue;
        }
        auto state = std::make_shared<SpreadDrop>();
        // The value climbs by one per pickup interval: an amount of 5 runs from 0 to 5 in 1
        // second, rounding to 1 at about 0.1 seconds and to 5 at about 0.9.
        engine::Tweens::Virtual(0.0f, static_cast<float>(amount), static_cast<float>(amount) * kSecondsPerPickup,
                                [state, position, source, type, amount](float value) {
                                    const int reached = std::min(engine::math::RoundToInt(value), amount);
                                    // A loop rather than a single spawn, because one update may
                                    // pass several whole numbers.
                                    while (state->spawned < reached) {
                                        // Counted even if no pickup can be made, since
                                        // SpawnCounted then releases that unit itself and the kill
                                        // callback must not release it again.
                                        ++state->spawned;
                                        SpawnCounted(position, source, type);
                                    }
                                })
            .SetEase(engine::Ease::Linear)
            .SetUpdate(engine::UpdateType::Fixed)
            .OnKill([state, type, amount] {
                // Cut short (a reset of the tweens): what no pickup carries leaves the reserve.
                const int unspawned = amount - state->spawned;
                state->spawned = amount;
                // Cut after 3 of 5 pickups, this takes the remaining 2 off the reserve; after a
                // full run the difference is 0. The wallet keeps the whole amount either way.
                if (unspawned > 0) Currencies::ModifyReserve(type, -unspawned);
            });
    }
}

void LootDrop::SpawnCounted(const engine::Vector3& position, const std::string& source, CurrencyType type) {
    GameResources* resources = The::TryResources();
    LootDatabase* database = resources != nullptr ? resources->LootDatabase() : nullptr;
    engine::SceneObject* root = database != nullptr ? database->GetLootTemplate(type) : nullptr;
    LootObject* original = root != nullptr ? root->GetComponent<LootObject>() : nullptr;
    PoolSystem* pools = The::TryPoolSystem();
    LootObject* pickup =
        pools != nullptr && original != nullptr ? pools->Spawn(original, kPoolSize, kPoolGrowth) : nullptr;
    if (pickup == nullptr) {
        Currencies::ModifyReserve(type, -1);
        return;
    }
    pickup->transform().SetPosition(position);
    // Must come before Init, which collects at once here; without the mark, Collect would add the
    // unit to the wallet and the reserve a second time.
    pickup->SetAlreadyCounted();
    pickup->Init(type, 1, 1.0f, true, true, source);
}

}  // namespace vexa
