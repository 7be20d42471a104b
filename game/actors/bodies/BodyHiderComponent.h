// `BodyHiderComponent`: takes a dead agent's body out of the world after a while, keeps the number of bodies lying
// around within the remote limit (oldest first) and clears them all when the player respawns.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/actors/agents/AgentComponent.h"

namespace vexa {

class BodyHiderComponent : public AgentComponent {
public:
    static constexpr float DestroyDelay = 1.0f;

    // The bodies waiting to be hidden, newest first.
    static const std::vector<engine::Ref<BodyHiderComponent>>& Bodies() { return bodies; }

    void Init(AIAgent& agent) override;
    // The body leaves its parent, starts its countdown and joins the front of the list.
    void Begin(float delay);
    void HideBody();
    // Hides the oldest bodies until the list is within the remote limit.
    static void EvaluateBodyCount();

    float Timer() const { return _timer; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<BodyHiderComponent>& t);

    static void ResetForTests() { bodies.clear(); }

protected:
    void OnAgentDied(Target& target) override;
    void OnDestroy() override;

private:
    static void HideAll();
    static void RemoveFromBodies(const BodyHiderComponent* body);

    static std::vector<engine::Ref<BodyHiderComponent>> bodies;

    float _hideDelay = 80.0f;
    float _timer = 0.0f;
};

}  // namespace vexa
