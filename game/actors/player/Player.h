// The player character: the unit the joystick steers. It owns the player's parts (movement, stats, looks, weapons,
// actions), exposes the saved progression stats and runs the upgrade and death flows.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/actors/targets/Unit.h"
#include "game/core/types/AiPowerType.h"
#include "game/core/types/PlayerStat.h"

namespace engine {
class AnimationPlayer;
class SpineAnimator;
class TailAnimator;
}  // namespace engine

namespace vexa {

class QuestProcessor;

class AiPowerActivator;
class Animation;
class PlayerAction;
class PlayerAttachments;
class PlayerMovementController;
class PlayerPassiveRegeneration;
class PlayerSave;
class PlayerSkinSwitcher;
class PlayerStats;
class PlayerWeaponSwitcher;

class Player : public Unit {
public:
    static engine::Event<> EvolutionGained;
    static engine::Event<> BreakPowerGained;
    static engine::Event<> SquadPowerChanged;
    static engine::Event<> GearPowerGained;
    static engine::Event<> AiPowerGained;
    static engine::Event<> Respawned;
    // The player's own death; it hides the per-target `Target::Died`, which is raised first.
    static engine::Event<> Died;
    static engine::Event<> SkinChanged;
    // After every saved change of a stat.
    static engine::Event<PlayerStat> StatChanged;
    // The chosen action, or null when none runs.
    static engine::Event<PlayerAction*> ActionChanged;
    // A request to play a one-shot clip.
    engine::Event<Animation*> AnimationEnqueued;

    Player();
    ~Player() override;

    // The saved record, read afresh on every access; null without a save store.
    static vexa::PlayerSave* PlayerSave();
    static int Evolution();
    static int BreakPower();
    static int GearPower();
    static int SquadPower();
    static int EvolutionIndex() { return Evolution() - 1; }
    static int BreakPowerIndex() { return BreakPower() - 1; }
    // -1 before the first gun.
    static int GearPowerIndex() { return GearPower() - 1; }
    static int AiPower();
    static int GetAiPowerLevelByType(AiPowerType type);

    // Wires the parts; called once by the level.
    void Init();
    bool IsInitialized() const { return _initialized; }

    int MaxHealth() const override;
    engine::Color DamageColor() const override;
    engine::AnimationPlayer* AnimationPlayer() const { return _animationPlayer.Get(); }
    PlayerMovementController* MovementController() const { return _playerMovementController.Get(); }
    PlayerStats* Stats() const { return _stats.Get(); }
    PlayerAction* GetCurrentAction() const { return _currentAction.Get(); }
    const std::vector<engine::Ref<PlayerAction>>& Actions() const { return _playerActions; }
    bool BlockingActions() const { return _blockingActions; }

    // Full health, active again, then `Respawned`.
    void Revive();
    // The visual turns toward it over the next frames; the transform keeps its orientation.
    void SetLookDirection(engine::Vector3 direction) override;
    void ForceLookDirection(engine::Vector3 direction);
    void Teleport(engine::Vector3 position, engine::Vector3 direction, bool showTeleportEffect);
    // Freezes the game (time scale 0) while a level-up reveal shows the player, and gives time back after.
    void ToggleForUpgradeSequence(bool value);
    void ToggleVisual(bool visible);
    void ToggleAiPower(AiPowerType type, bool on);
    void EnqueueAnimation(Animation* animation) { AnimationEnqueued.Raise(animation); }

    void IncreaseEvolution();
    void IncreaseBreakPower();
    void IncreaseGearPower();
    void IncreaseAiPower(AiPowerType type);
    static void UpdateSquadPower();
    void SetSkin();

    // Once per frame: movement, turning, then the action selection.
    void UpdateActions();

    // How long a level-up reveal stays on the player, in real seconds.
    static constexpr float LevelUpRevealStay = 3.0f;

    void Update() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<Player>& t);
    static void ResetForTests();

protected:
    void OnDeath(const IAttackInfoProvider& attacker) override;

private:
    void CollectParts();
    void CancelCurrentAction();
    // Saves, shows the level-up through a camera reveal that refreshes the looks on arrival (or at once, without
    // animation, when no reveal will arrive), then the events.
    void FinishUpgrade(PlayerStat stat, bool cancelReveals, std::function<void(bool animate)> refresh,
                       engine::Event<>& gained);
    void PlayDeathAnimation();
    void OnDeathAnimationEnd();
    // A claimed quest that heals on completion fills a living player's health.
    void OnQuestClaimed(QuestProcessor* processor);
    void ShowTeleportVisual(engine::Vector3 position);
    void ResetTail();
    void ResetSpine();

    engine::Ref<PlayerMovementController> _playerMovementController;
    engine::Ref<PlayerStats> _stats;
    engine::Ref<PlayerSkinSwitcher> _playerSkinSwitcher;
    engine::Ref<PlayerWeaponSwitcher> _weaponSwitcher;
    engine::Ref<AiPowerActivator> _aiPowerActivator;
    engine::Ref<PlayerAttachments> _attachmentsSwapper;
    engine::Ref<engine::AnimationPlayer> _animationPlayer;
    engine::Ref<Animation> _deathAnimation;
    engine::Ref<engine::TailAnimator> _tail;
    engine::Ref<engine::SpineAnimator> _spineAnimatior;
    engine::Ref<PlayerPassiveRegeneration> _passiveRegeneration;
    engine::Ref<Animation> _idleAnim;
    engine::Ref<engine::SceneObject> _teleportVisualEffect;
    engine::Ref<PlayerAction> _currentAction;
    std::vector<engine::Ref<PlayerAction>> _playerActions;
    bool _initialized = false;
    bool _blockingActions = false;
    // The motion influence a pending restore puts back, so a second reset within it keeps the first value.
    float _tailInfluence = -1.0f;
    float _spineInfluence = -1.0f;
};

}  // namespace vexa
