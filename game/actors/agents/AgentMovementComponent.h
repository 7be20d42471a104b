// `AgentMovementComponent`: the agent part that wires its path follower to it: walking speed from the Speed stat at
// the agent's level, the tree's movement variables, an idle loop and the movement blend; death stops it all and a
// revival starts it again.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/actors/agents/AgentComponent.h"
#include "game/actors/agents/ITeleporter.h"

namespace engine {
class LocalAvoidance;
}

namespace vexa {

class AgentPathFollower;
class AnimationLooper;
class LocationFinderModule;
class MovementAnimationData;
class MovementAnimator;
class MovementDataProvider;

class AgentMovementComponent : public AgentComponent, public ITeleporter {
public:
    static constexpr float kIdleFade = 0.2f;
    static constexpr int kIdleLayer = 0;

    AgentMovementComponent();
    ~AgentMovementComponent() override;

    void Init(AIAgent& agent) override;
    void UpdateComponent() override { UpdateSpeedStat(); }
    void ResetComponent() override;
    void UpdateSpeedStat();
    // Straight there, the path dropped.
    void Teleport(engine::Vector3 position) override;

    AgentPathFollower* PathFollower() const { return _pathfinder.Get(); }
    AnimationLooper* IdleLooper() const { return _idleLooper.get(); }
    MovementAnimator* Animator() const { return _movementAnimator.get(); }

    void Update() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<AgentMovementComponent>& t);

protected:
    void OnAgentDied(Target& target) override;

private:
    void SetMovementEnabled(bool enabled);

    engine::Ref<AgentPathFollower> _pathfinder;
    engine::Ref<engine::LocalAvoidance> _rvoController;
    engine::Ref<LocationFinderModule> _locationModule;
    engine::Ref<MovementAnimationData> _movementAnimationData;
    std::unique_ptr<AnimationLooper> _idleLooper;
    std::unique_ptr<MovementDataProvider> _dataProvider;
    std::unique_ptr<MovementAnimator> _movementAnimator;
};

}  // namespace vexa
