/*
 * Takes a single pickup for the configured item from the pool, places it at the spawner and
 * listens for its collection, which completes the spawner through `OnComplete`. The reference in
 * `_item` both blocks a second spawn and tells the listener which pickup to watch.
 */
#include "game/progression/world/QuestItemSpawner.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/core/PoolSystem.h"
#include "game/core/config/ConfigLookup.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/loot/LootObject.h"
#include "game/core/services/The.h"

namespace vexa {

void QuestItemSpawner::Spawn() {
    if (_item.Get() != nullptr) return;
    // Each lookup falls back to null when the one before it fails, so a missing service, template
    // or component ends in the single check below and nothing is spawned.
    GameResources* resources = The::TryResources();
    const LootDatabase* database = resources != nullptr ? resources->LootDatabase() : nullptr;
    engine::SceneObject* root = database != nullptr ? database->GetLootTemplate(_itemType) : nullptr;
    LootObject* original = root != nullptr ? root->GetComponent<LootObject>() : nullptr;
    PoolSystem* pools = The::TryPoolSystem();
    LootObject* pickup = pools != nullptr && original != nullptr ? pools->Spawn(original, 1, 1) : nullptr;
    if (pickup == nullptr) return;
    // Must be stored before `SubscribeCompleteListener`, which reads the pickup from `_item`.
    _item = pickup;
    pickup->transform().SetPosition(transform().position());
    // The player may stand on the spot: the collider must be there in this frame.
    engine::Physics::SyncTransforms();
    pickup->Init(_itemType, 1, 1.0f, false, false, ConfigLookup::EnumName(_itemType) + "_spawner");
    SubscribeCompleteListener();
}

void QuestItemSpawner::SubscribeCompleteListener() {
    LootObject* pickup = _item.Get();
    if (pickup == nullptr) return;
    // The handler captures `this`, so it may live only as long as the subscription held in
    // `_collected`.
    _collected = pickup->Collected.Subscribe([this] { OnComplete(); });
}

void QuestItemSpawner::UnsubscribeCompleteListener() {
    // A pooled pickup serves other spawns once it is back in its pool.
    _collected.Reset();
}

void QuestItemSpawner::Reflect(engine::TypeBuilder<QuestItemSpawner>& t) {
    // `_item` is reflected too, so a pickup assigned through data also makes `Spawn` return early.
    t.Base<Spawner>().Field("_itemType", &QuestItemSpawner::_itemType).Field("_item", &QuestItemSpawner::_item);
}

namespace {
const engine::TypeRegistrar<QuestItemSpawner> registrar("QuestItemSpawner");
}

}  // namespace vexa
