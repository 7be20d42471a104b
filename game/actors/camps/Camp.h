// An enemy stronghold of a hunt level: a target that, once placed, spawns its group of units in a ring around itself
// and carries the loot it drops as it is destroyed. Its units fight on after it falls.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/loot/IDynamicLootConfigProvider.h"
#include "game/actors/targets/Target.h"
#include "game/core/config/CampSpawns.h"
#include "game/core/loot/Loot.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace vexa {

class AIAgent;
class CampData;
class CampSpawnPoint;

class Camp : public Target, public IDynamicLootConfigProvider {
public:
    void Awake() override;
    void OnDestroy() override;

    // Set-up by the camps manager; `loot` empty means the camp drops meat by the size of its group.
    void Init(const CampData& data, CampSpawnPoint* spawnPoint, std::vector<Loot> loot);

    int MaxHealth() const override;
    engine::Color DamageColor() const override;
    std::vector<std::vector<Loot>> GetLootConfig() const override;

    const std::vector<engine::Ref<AIAgent>>& Agents() const { return _agents; }
    CampSpawnPoint* SpawnPoint() const { return _spawnPoint.Get(); }
    const CampData* Data() const { return _data.Get(); }
    bool HasSpecialLoot() const { return _hasSpecialLoot; }

    // The meat of a camp of `enemies` units: enemies^power + perEnemy * enemies, in single precision, halves to even.
    static int MeatForEnemies(int enemies);
    // Hunt loot of the hunts' own currencies counts double.
    static std::vector<Loot> ApplyHuntLootBoost(std::vector<Loot> loot);

    static void Reflect(engine::TypeBuilder<Camp>& t);

protected:
    void OnDeath(const IAttackInfoProvider& attack) override;

private:
    void CalculateLootConfig() const;
    void SpawnUnit(const engine::Template& agentTemplate);
    void OnUnitDied(Target& unit);
    void RecalculateGraphs() const;

    float _spawnRadius = 3.0f;
    float _spawnSize = 0.5f;
    engine::Ref<engine::Transform> _explosionPoint;
    engine::Ref<engine::SceneObject> _defaultPointer;
    engine::Ref<engine::SceneObject> _specialLootPointer;

    engine::Ref<CampSpawnPoint> _spawnPoint;
    engine::Ref<CampData> _data;
    std::vector<engine::Ref<AIAgent>> _agents;
    std::vector<engine::Subscription> _agentDeaths;
    std::vector<CampSpawns::Entry> _unitsToSpawn;
    std::vector<Loot> _loot;
    bool _hasSpecialLoot = false;
    mutable std::vector<std::vector<Loot>> _lootConfig;
    mutable bool _lootComputed = false;
};

}  // namespace vexa
