/*
 * Runs a camp from placement to destruction. Init stores the data, works out the loot, fills
 * health, spawns the units and registers the camp. Each unit's death removes it from the camp's
 * list while the camp stands. The camp's own death starts its spawn point's rest and removes the
 * object, and OnDestroy takes it out of the registry.
 */
#include "game/actors/camps/Camp.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/Pathfinder.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "framework/utils/Random.h"
#include "framework/utils/Utils.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/camps/CampSpawnPoint.h"
#include "game/core/config/CampData.h"
#include "game/core/remote/Remote.h"
#include "game/core/utils/Colors.h"
#include "game/core/vfx/PoolableVFX.h"
#include "game/core/world/RandomLocationProvider.h"
#include "game/core/world/WorldObjectRegistry.h"

namespace vexa {

namespace {
constexpr float kDestroyDelay = 0.1f;
constexpr float kGraphUpdateDelay = 0.1f;
constexpr float kExplosionHeight = 0.25f;
constexpr float kUnitIdleMinRadius = 0.3f;
constexpr float kUnitIdleMaxRadius = 0.6f;
}  // namespace

void Camp::Awake() {
    CollectComponents();
}

void Camp::Init(const CampData& data, CampSpawnPoint* spawnPoint, std::vector<Loot> loot) {
    // The reference type needs a non-const pointer; Data() hands the config out as const again.
    _data = engine::Ref<CampData>(const_cast<CampData*>(&data));
    _spawnPoint = spawnPoint;
    _loot = std::move(loot);
    _hasSpecialLoot = !_loot.empty();
    if (engine::SceneObject* pointer = _defaultPointer.Get()) pointer->SetActive(!_hasSpecialLoot);
    if (engine::SceneObject* pointer = _specialLootPointer.Get()) pointer->SetActive(_hasSpecialLoot);

    // The group has to be filled before the loot is worked out, since default meat depends on the
    // unit counts. The data is stored earlier because MaxHealth reads it and gives 0 without it.
    _unitsToSpawn.clear();
    if (const CampSpawns* group = data.GetUnitsToSpawn()) _unitsToSpawn = group->Group();
    // Drops a result that GetLootConfig may have cached before the group was known.
    _lootComputed = false;
    CalculateLootConfig();
    InitHealth();

    _agents.clear();
    _agentDeaths.clear();
    for (const CampSpawns::Entry& entry : _unitsToSpawn) {
        const engine::Template* agentTemplate = entry.agent.Get();
        if (agentTemplate == nullptr) continue;
        for (int i = 0; i < entry.count; ++i)
            SpawnUnit(*agentTemplate);
    }
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance()) registry->Register<Camp>(this);
    RecalculateGraphs();
    ToggleActive(true);
}

int Camp::MaxHealth() const {
    const CampData* data = _data.Get();
    return data != nullptr ? data->Health() : 0;
}

engine::Color Camp::DamageColor() const {
    return Colors::defaultDamageColor;
}

int Camp::MeatForEnemies(int enemies) {
    const float count = static_cast<float>(enemies);
    // With a power of 1.5 and 2 meat per enemy, for example, 4 units give 8 + 8 = 16 meat, before
    // the hunt boost.
    const float meat = std::pow(count, Remote::CampRewardPower()) + Remote::CampFoodPerEnemy() * count;
    return engine::math::RoundToInt(meat);
}

// Works on its own copy and returns it, so the caller's list keeps its amounts: 16 meat comes back
// as 32, while other currencies pass through unchanged.
std::vector<Loot> Camp::ApplyHuntLootBoost(std::vector<Loot> loot) {
    for (Loot& entry : loot) {
        switch (entry.type) {
            case CurrencyType::Meat:
            case CurrencyType::Mutagen:
            case CurrencyType::Seeds:
            case CurrencyType::ChipEmpty:
                entry.amount *= 2;
                break;
            default:
                break;
        }
    }
    return loot;
}

void Camp::CalculateLootConfig() const {
    // Boosting a copy keeps _loot at its base amounts, so working the loot out again does not
    // double it twice.
    std::vector<Loot> loot = _loot;
    if (loot.empty()) {
        int enemies = 0;
        for (const CampSpawns::Entry& entry : _unitsToSpawn)
            enemies += entry.count;
        loot.emplace_back(CurrencyType::Meat, MeatForEnemies(enemies));
    }
    // The boost covers both special loot and default meat. The outer list holds a single set of
    // drops.
    _lootConfig = {ApplyHuntLootBoost(std::move(loot))};
    _lootComputed = true;
}

std::vector<std::vector<Loot>> Camp::GetLootConfig() const {
    if (!_lootComputed) CalculateLootConfig();
    return _lootConfig;
}

void Camp::SpawnUnit(const engine::Template& agentTemplate) {
    // The ring is centred on the camp; the default radius of 3 and size of 0.5 place units between
    // 2.5 and 3.5 away.
    const engine::Vector3 offset =
        Utils::RandomPointInAnnulusVector3(_spawnRadius - _spawnSize, _spawnRadius + _spawnSize);
    const float yaw = static_cast<float>(Random::Range(0, 360));
    const engine::Quaternion rotation = engine::math::Euler(engine::Vector3(0.0f, yaw, 0.0f));
    engine::Vector3 position = transform().position() + offset;
    if (const engine::Pathfinder* pathfinder = engine::Pathfinder::Instance()) {
        const engine::NearestNode nearest = pathfinder->GetNearest(position);
        // Moves the unit onto the navigation graph. With no pathfinder or no node found, the ring
        // point is used as it is.
        if (nearest.found()) position = nearest.position;
    }
    // The unit is placed beside the camp in the hierarchy, not under it, so removing the camp's
    // object does not take its units along.
    AIAgent* agent = AIAgent::Create(agentTemplate, position, rotation, transform().parent());
    if (agent == nullptr) return;
    agent->SetPointOfInterestProvider(
        std::make_shared<RandomLocationProvider>(position, kUnitIdleMinRadius, kUnitIdleMaxRadius));
    _agents.emplace_back(agent);
    // Pushed together with the agent, so both lists share the same index; a unit that failed to
    // spawn adds to neither.
    _agentDeaths.push_back(agent->Died.Subscribe([this](Target& unit) { OnUnitDied(unit); }));
}

void Camp::OnUnitDied(Target& unit) {
    // Finds the unit by address and erases the same index from both lists, which would otherwise
    // stop matching. An unknown unit changes nothing.
    for (std::size_t i = 0; i < _agents.size(); ++i) {
        if (_agents[i].Get() != &unit) continue;
        _agents.erase(_agents.begin() + static_cast<std::ptrdiff_t>(i));
        _agentDeaths.erase(_agentDeaths.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void Camp::RecalculateGraphs() const {
    RecalculateGraphsOverCollider(kGraphUpdateDelay);
}

void Camp::OnDeath(const IAttackInfoProvider&) {
    // The units fight on: killing them is an objective of its own.
    _agentDeaths.clear();
    if (CampSpawnPoint* point = _spawnPoint.Get()) point->SetNextAvailableTime();
    const engine::Transform* explosion = _explosionPoint.Get();
    const engine::Vector3 at = explosion != nullptr
                                   ? explosion->position()
                                   : transform().position() + engine::Vector3(0.0f, kExplosionHeight, 0.0f);
    PoolableVFX::CreateForGameplay(VFX::CampExplosion, at);
    // Hidden at once, while the object itself is destroyed 0.1 seconds later.
    sceneObject().SetActive(false);
    engine::Object::Destroy(&sceneObject(), kDestroyDelay);
}

void Camp::OnDestroy() {
    // Also covers a camp removed without dying: its handlers capture this and must not outlive it.
    _agentDeaths.clear();
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance()) registry->Unregister<Camp>(this);
    RecalculateGraphs();
}

void Camp::Reflect(engine::TypeBuilder<Camp>& t) {
    t.Base<Target>()
        .Field("_spawnRadius", &Camp::_spawnRadius)
        .Field("_spawnSize", &Camp::_spawnSize)
        .Field("_explosionPoint", &Camp::_explosionPoint)
        .Field("_defaultPointer", &Camp::_defaultPointer)
        .Field("_specialLootPointer", &Camp::_specialLootPointer);
}

namespace {
const engine::TypeRegistrar<Camp> registrar("Camp");
}

}  // namespace vexa
