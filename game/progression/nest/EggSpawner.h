// `EggSpawner`: the nest's spot for eggs. It runs the short call for an egg of a minion type (shown on its progress
// bar), plants the egg and, once the egg has hatched or broken, sinks it into the ground and removes it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/actors/bars/IProgressProvider.h"
#include "game/core/types/AgentType.h"

namespace engine {
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace vexa {

class AIAgent;
class Egg;
class ProgressBar;
class Target;

class EggSpawner : public engine::Component, public IProgressProvider {
public:
    // Seconds of the call before an egg is planted.
    static constexpr float Duration = 3.0f;
    // A spent egg waits this long, then sinks this deep over this long, and is removed.
    static constexpr float SinkDelay = 1.0f;
    static constexpr float SinkDepth = 2.0f;
    static constexpr float SinkDuration = 1.0f;

    engine::Event<vexa::AgentType> Planted;
    engine::Event<vexa::AgentType> Hatched;
    // The egg was killed before it hatched.
    engine::Event<vexa::AgentType> Broken;

    // No egg planted and no call running.
    bool CanSpawn() const;
    // Starts the call for an egg of the type (refused, false, while it cannot spawn).
    bool StartSpawning(vexa::AgentType type);
    // Plants an egg of the type at once with `secondsLeft` to its hatch (an egg planted in an earlier game); refused,
    // null, while it cannot spawn or when the units database has no egg for the type.
    Egg* PlantNow(vexa::AgentType type, float secondsLeft);

    Egg* CurrentEgg() const;
    bool IsCalling() const { return _isCalling; }
    vexa::AgentType CallingFor() const { return _toSpawn; }

    float GetProgress() const override;
    float TimeLeft() const override { return _progress; }
    bool CanShowProgress() const override { return true; }

    void Awake() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<EggSpawner>& t);

private:
    struct SpentEgg {
        engine::Ref<engine::SceneObject> object;
        float age = 0.0f;
        float startHeight = 0.0f;
    };

    void PlantCalledEgg();
    void OnEggDied(Target& target);
    void OnEggHatched(AIAgent* agent);
    void LetGo(Egg& egg);
    void SinkSpentEggs(float deltaTime);

    engine::Ref<engine::SceneObject> _eggSpawnTransform;
    engine::Ref<ProgressBar> _progressBar;
    engine::Ref<Egg> _egg;
    float _progress = 0.0f;
    vexa::AgentType _toSpawn{};
    bool _isCalling = false;
    std::vector<engine::Subscription> _eggSubscriptions;
    std::vector<SpentEgg> _spentEggs;
};

}  // namespace vexa
