// `Nest`: the base building that produces the squad. It levels up when the nest upgrade is claimed, handing out the
// rewards of the level it leaves, and hatches each paid minion from an egg its spawner plants, one egg at a time in
// the order they were paid for. The eggs live in the base record until they hatch, so a game that ends first finds
// them again.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/core/types/AgentType.h"
#include "game/progression/buildings/IVisualIndexProvider.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class EggSpawner;

class Nest : public engine::Component, public IVisualIndexProvider {
public:
    // An egg of the type was planted; an egg of the type hatched; the spawner's call for an egg started.
    static engine::Event<AgentType> EggPlanted;
    static engine::Event<AgentType> EggHatched;
    static engine::Event<> EggCalled;

    // The saved nest level (0 in a new save).
    static int Level();
    // Claims the rewards of the current level, stores level + 1 beside them in one flush, then tells the game.
    static void LevelUp();

    // Brings a minion of the type unless one is already in the scene: `instant` places it beside the nest at once
    // (at game start; not while its paid egg is still to hatch, which brings it), otherwise its egg is queued and
    // stored.
    void Spawn(AgentType type, bool instant);
    EggSpawner* Spawner() const { return _spawner.Get(); }

    // Level visuals follow the nest level.
    engine::Event<int>& VisualIndexChanged() override;
    int VisualIndex() const override { return Level(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<Nest>& t);
    static void ResetForTests();

private:
    void OnLevelUpRequested() { LevelUp(); }
    void OnMinionUnlocked(AgentType type) { Spawn(type, false); }
    void OnCalled() { EggCalled.Raise(); }
    void OnPlanted(AgentType type) { EggPlanted.Raise(type); }
    void OnHatched(AgentType type);
    void OnBroken(AgentType type);
    // Hands the spawner the next stored egg when it is free: one planted earlier first (with the time it has left
    // by the clock), else the first one waiting for its call.
    void TryQueue();
    void PlaceAtNest(AgentType type);

    engine::Ref<EggSpawner> _spawner;
    bool _started = false;
};

}  // namespace vexa
