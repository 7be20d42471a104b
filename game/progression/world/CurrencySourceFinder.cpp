/*
 * Finds one place in the world for a currency by sorting its type into a kind of source, then
 * searching the registry for that kind. Hunt entrances are tried first, then converters, quest
 * item spawners, the key keeper's spawner and last the breakables. The first kind that fits the
 * type decides: if its search finds nothing, the answer is null and later kinds aren't tried.
 * Distance matters only among breakables; the other searches take the first match.
 */
#include "game/progression/world/CurrencySourceFinder.h"

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/actors/breakables/BreakableObject.h"
#include "game/actors/spawning/AgentSpawner.h"
#include "game/core/areas/Area.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/world/IHuntEntrance.h"
#include "game/core/world/IQuestItemSpawner.h"
#include "game/core/world/IResourceConverter.h"
#include "game/core/world/Spawner.h"
#include "game/core/world/WorldObjectRegistry.h"

namespace vexa {

namespace {

// The currencies got by hunting; an empty result sends the caller on to the next kind. ChipEmpty
// belongs here, while the four filled chips go to the converters.
std::optional<HuntType> HuntFor(CurrencyType type) {
    switch (type) {
        case CurrencyType::Meat:
            return HuntType::Meat;
        case CurrencyType::Mutagen:
            return HuntType::Mutagen;
        case CurrencyType::Seeds:
            return HuntType::Seeds;
        case CurrencyType::ChipEmpty:
            return HuntType::Circuit;
        default:
            return std::nullopt;
    }
}

// The filled chips come out of converters too.
bool IsConverterProduct(CurrencyType type) {
    switch (type) {
        case CurrencyType::ChipGreen:
        case CurrencyType::ChipPurple:
        case CurrencyType::ChipRed:
        case CurrencyType::ChipYellow:
            return true;
        default:
            return GameUtils::IsConvertedResource(type);
    }
}

// The egg and the glue are left to the breakables.
bool IsSpawnedQuestItem(CurrencyType type) {
    switch (type) {
        case CurrencyType::Crank:
        case CurrencyType::Fertilizer:
        case CurrencyType::Tape:
        case CurrencyType::Toolbox:
        case CurrencyType::Fruit:
        case CurrencyType::Lever:
        case CurrencyType::Valve:
        case CurrencyType::Microchip:
        case CurrencyType::WaterFilter:
            return true;
        default:
            return false;
    }
}

}  // namespace

engine::Transform* CurrencySourceFinder::GetClosestCurrencySourceTransform(WorldObjectRegistry& registry,
                                                                           CurrencyType type,
                                                                           const engine::Vector3& from) {
    if (const std::optional<HuntType> hunt = HuntFor(type)) return GetHuntEntrance(registry, *hunt);
    if (IsConverterProduct(type)) return GetConverter(registry, type);
    // A type listed as a quest item doesn't fall back to breakables, even when all its spawners
    // are complete.
    if (IsSpawnedQuestItem(type)) return GetQuestItemSpawner(registry, type);
    if (type == CurrencyType::PteroKey) return GetKeyKeeperSpawner(registry);
    BreakableObject* breakable = GetClosestBreakableForLoot(registry, type, from);
    return breakable != nullptr ? &breakable->transform() : nullptr;
}

BreakableObject* CurrencySourceFinder::GetClosestBreakableForLoot(WorldObjectRegistry& registry, CurrencyType type,
                                                                  const engine::Vector3& from) {
    BreakableObject* closest = nullptr;
    float best = 0.0f;
    for (BreakableObject* breakable : registry.Get<BreakableObject>(false)) {
        if (!breakable->IsAlive() || !breakable->CanBeDamaged() || !breakable->HasLoot(type) ||
            breakable->IsInLockedArea())
            continue;
        const engine::Vector3 d = breakable->transform().position() - from;
        // Squared distance gives the same order as real distance without a square root: offsets of
        // 3 and 4 on two axes give 25 instead of 5.
        const float distance = glm::dot(d, d);
        // The null test lets the first candidate in, so the starting 0 in best is never compared
        // with a real distance.
        if (closest == nullptr || distance <= best) {
            closest = breakable;
            best = distance;
        }
    }
    return closest;
}

engine::Transform* CurrencySourceFinder::GetHuntEntrance(WorldObjectRegistry& registry, HuntType hunt) {
    for (engine::Component* component : registry.GetAs<IHuntEntrance, engine::Component>(false)) {
        // The registry hands over the component, which is needed for its transform and scene
        // object; the cast reaches the interface that knows the hunt type.
        const auto* entrance = dynamic_cast<const IHuntEntrance*>(component);
        if (entrance == nullptr || entrance->GetHuntType() != hunt) continue;
        const Area* area = GameUtils::GetParentArea(component->sceneObject());
        // The first entrance of the hunt settles the answer, so a locked one gives null without a
        // look at later entrances. An entrance outside every area gives null too.
        return area != nullptr && !area->Locked() ? &component->transform() : nullptr;
    }
    return nullptr;
}

engine::Transform* CurrencySourceFinder::GetConverter(WorldObjectRegistry& registry, CurrencyType type) {
    for (engine::Component* component : registry.GetAs<IResourceConverter, engine::Component>(false)) {
        const auto* converter = dynamic_cast<const IResourceConverter*>(component);
        if (converter == nullptr || !converter->CanConvertToResource(type)) continue;
        const Area* area = GameUtils::GetParentArea(component->sceneObject());
        // Unlike a hunt entrance, a converter with no parent area counts as open; only a locked
        // area turns it into null.
        return area == nullptr || !area->Locked() ? &component->transform() : nullptr;
    }
    return nullptr;
}

engine::Transform* CurrencySourceFinder::GetQuestItemSpawner(WorldObjectRegistry& registry, CurrencyType type) {
    for (Spawner* spawner : registry.Get<Spawner>(true)) {
        const auto* item = dynamic_cast<const IQuestItemSpawner*>(spawner);
        // A complete spawner is passed over and the search goes on: if the first of two matching
        // spawners is complete, the second is returned. Areas aren't checked here.
        if (item != nullptr && item->ItemType() == type && !spawner->IsComplete()) return &spawner->transform();
    }
    return nullptr;
}

engine::Transform* CurrencySourceFinder::GetKeyKeeperSpawner(WorldObjectRegistry& registry) {
    for (Spawner* spawner : registry.Get<Spawner>(true)) {
        // Spawners of other types give null here and are skipped before the quest id is compared.
        const auto* agents = dynamic_cast<const AgentSpawner*>(spawner);
        if (agents != nullptr && agents->SpawnerQuestId() == KeyKeeperQuestId && !spawner->IsComplete())
            return &spawner->transform();
    }
    return nullptr;
}

}  // namespace vexa
