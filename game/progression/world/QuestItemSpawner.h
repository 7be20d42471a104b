// `QuestItemSpawner`: puts one quest item into the world for a collect-item quest; once the item is picked up the
// spawner is done for good and spawns nothing at later game starts.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/world/IQuestItemSpawner.h"
#include "game/core/world/Spawner.h"

namespace vexa {

class LootObject;

class QuestItemSpawner : public Spawner, public IQuestItemSpawner {
public:
    static constexpr const char* CollectedKey = "Collected";

    CurrencyType ItemType() const override { return _itemType; }
    // The pickup it spawned, or none.
    LootObject* Item() const { return _item.Get(); }

    std::string SaveKey() const override { return CollectedKey; }
    // Nothing while its pickup still exists; otherwise the item's pickup from the pool, at the spawner.
    void Spawn() override;
    void SubscribeCompleteListener() override;
    void UnsubscribeCompleteListener() override;

    static void Reflect(engine::TypeBuilder<QuestItemSpawner>& t);

private:
    CurrencyType _itemType = CurrencyType::PteroKey;
    engine::Ref<LootObject> _item;
    engine::Subscription _collected;
};

}  // namespace vexa
