// `AttackModule`: how an agent attacks: it hands each attack to the first handler that takes it, plays the attack
// clip on layer 2 with hits at the attack's points, counts loops, keeps the agent invincible while the attack asks
// for it, and cancels when the target leaves range or view or the agent dies.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/actors/agents/Module.h"
#include "game/actors/attacks/AttackModuleHandler.h"
#include "game/actors/targets/IAttackInfoProvider.h"

namespace engine {
class AnimationPlayer;
class AnimationState;
}  // namespace engine

namespace vexa {

class AttackModule : public Module, public IAttackInfoProvider {
public:
    static constexpr int AnimLayer = 2;
    static constexpr float FadeDuration = 0.2f;
    // The finalising event sits just before the authored point, so a clip ending there still fires it.
    static constexpr float FinalizeFactor = 0.99f;

    engine::Event<> AttackStarted;
    engine::Event<> AttackCommit;
    engine::Event<> AttackCompleted;
    engine::Event<> AttackCancelled;

    Type ModuleType() const override { return Type::Attack; }
    void Init(AIAgent& aiAgent) override;

    // A null attack is reported, naming the agent, and cancelled at once so the caller's wait ends.
    void StartAttack(Target* target, AttackData* attack);
    void CommitAttack();
    void CancelAttack();
    void CompleteAttack();
    void RestoreState();
    void RestoreAnim();

    bool IsAttacking() const { return _running; }
    AttackModuleHandler* ActiveAttackHandler() const { return _activeAttackHandler; }
    AttackData* Attack() const { return _attack.Get(); }
    int Loops() const { return _loops; }
    const std::vector<std::unique_ptr<AttackModuleHandler>>& AttackHandlers() const { return _attackHandlers; }
    void AddAttackHandler(std::unique_ptr<AttackModuleHandler> handler);
    engine::AnimationState* AnimationState() const;

    // The running attack's hit, for a laser beam that reads it when it strikes.
    int Damage() const override;
    float DamageMultiplier() const override;
    engine::Transform* Transform() const override;

    void Update() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<AttackModule>& t);

private:
    void OnAgentDied(Target& target);
    void FinalizeAttack();
    engine::AnimationPlayer* Player() const;
    std::string Describe() const;

    std::vector<std::unique_ptr<AttackModuleHandler>> _attackHandlers;
    engine::Ref<engine::AnimationPlayer> _animationPlayer;
    // One of `_attackHandlers`, owned there.
    AttackModuleHandler* _activeAttackHandler = nullptr;
    // Owned by the playback component, which keeps its states while it lives.
    engine::AnimationState* _animationState = nullptr;
    engine::Ref<AttackData> _attack;
    int _loops = 0;
    bool _running = false;
    // Counts starts, so a clip's events and end callback reach only the attack that set them.
    int _attackId = 0;
    // Whether this module made the agent invincible, whichever attack asked for it.
    bool _madeInvincible = false;
    engine::Ref<AIAgent> _subscribedAgent;
};

}  // namespace vexa
