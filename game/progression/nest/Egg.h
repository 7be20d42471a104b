// `Egg`: a minion egg planted by the nest's egg spawner. It counts down and hatches the minion of its type (taking its
// paid record out of the base record first), or breaks when it is killed first.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/actors/targets/Target.h"
#include "game/core/types/AgentType.h"

namespace engine {
class SceneObject;
class WorldText;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace vexa {

class AIAgent;

class Egg : public Target {
public:
    // An egg was initialised; an egg broke or hatched.
    static engine::Event<Egg&> EggCreated;
    static engine::Event<Egg&> EggDied;
    // With the minion it hatched, null when the units database has no agent for its type (logged).
    engine::Event<AIAgent*> Hatched;

    // Starts the countdown of `duration` seconds with the intact shell, full health and the label.
    void Init(vexa::AgentType type, float duration);
    vexa::AgentType AgentType() const { return _agentType; }
    float TimeLeft() const { return _timer; }
    // The whole seconds the label shows.
    int DisplayTime() const { return _displayTime; }
    bool HasHatched() const { return _hatched; }

    int MaxHealth() const override { return _maxHealth; }
    engine::Color DamageColor() const override;

    void Update() override;

    static void Reflect(engine::TypeBuilder<Egg>& t);

protected:
    void OnDeath(const IAttackInfoProvider& attack) override;

private:
    void Hatch();
    void ShowBroken();
    void RefreshLabel();
    void ToggleLabel(bool on);

    engine::Ref<engine::WorldText> _timeLeftText;
    engine::Ref<engine::SceneObject> _goodState;
    engine::Ref<engine::SceneObject> _brokenState;
    engine::Ref<engine::SceneObject> _hatchAnim;
    float _hatchAnimDuration = 1.0f;
    int _maxHealth = 20;
    float _timer = 0.0f;
    vexa::AgentType _agentType{};
    int _displayTime = 0;
    bool _counting = false;
    bool _hatched = false;
};

}  // namespace vexa
