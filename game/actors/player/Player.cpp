/*
 * Runs the player's life from wiring to destruction. Init collects the parts and sets them up in
 * dependency order; after that each Update moves the player and picks an action for as long as it
 * is a viable target. Death stops both and leads through the death clip to a hand-off or a
 * revival. Upgrades write the save, then go through FinishUpgrade, which saves, shows or skips a
 * camera reveal and raises the static events. The levels live in the save and not in the player,
 * so the static getters work without an instance.
 */
#include "game/actors/player/Player.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipTransition.h"
#include "engine/anim/SpineAnimator.h"
#include "engine/anim/TailAnimator.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "framework/save/Save.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/player/AiPowerActivator.h"
#include "game/actors/player/LevelUpCameraReveal.h"
#include "game/actors/player/PlayerAction.h"
#include "game/actors/player/PlayerAttachments.h"
#include "game/actors/player/PlayerDeathHandoff.h"
#include "game/actors/player/PlayerLocator.h"
#include "game/actors/player/PlayerMovementController.h"
#include "game/actors/player/PlayerPassiveRegeneration.h"
#include "game/actors/player/PlayerSkinSwitcher.h"
#include "game/actors/player/PlayerStats.h"
#include "game/actors/player/PlayerWeaponSwitcher.h"
#include "game/actors/utils/MotionInfluence.h"
#include "game/actors/utils/Turning.h"
#include "game/core/config/AiPowerCalculator.h"
#include "game/core/config/Quest.h"
#include "game/core/config/SquadPowerCalculator.h"
#include "game/core/level/HuntState.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/services/The.h"
#include "game/core/types/AgentStatsType.h"
#include "game/core/utils/Colors.h"

namespace vexa {

namespace {

constexpr float kClipFade = 0.1f;
constexpr int kDeathLayer = 0;
constexpr int kIdleLayer = 0;

// The looks a level-up refreshes: animated when its reveal arrives, or at once without animation when the reveal
// goes without arriving (dropped by the camera manager, or cancelled by a later one), so the looks always follow
// the saved level.
class PendingRefresh {
public:
    PendingRefresh(Player& player, std::function<void(bool animate)> refresh)
        : _player(&player), _refresh(std::move(refresh)) {}
    // The reveal's arrival callback shares ownership of this object, so dropping the reveal ends
    // here. After an arrival the done flag makes this call do nothing.
    ~PendingRefresh() { Run(false); }
    PendingRefresh(const PendingRefresh&) = delete;
    PendingRefresh& operator=(const PendingRefresh&) = delete;
    void Run(bool animate) {
        if (_done) return;
        // Set before the call, so a refresh that leads back here cannot run twice.
        _done = true;
        // The refresh captures a bare Player pointer, so it may be called only while the reference
        // still finds the player.
        if (_player.Get() != nullptr) _refresh(animate);
    }

private:
    engine::Ref<Player> _player;
    std::function<void(bool animate)> _refresh;
    bool _done = false;
};

// The events are static and outlive each player, so a process reset has to clear their handlers.
const engine::ProcessReset reset{[] { Player::ResetForTests(); }};

// Looks on the owner itself before its children, so a part on the player's own object wins over
// one further down.
template <class T>
T* FindPart(const engine::Component& owner) {
    if (T* part = owner.GetComponent<T>()) return part;
    return owner.GetComponentInChildren<T>(true);
}

}  // namespace

engine::Event<> Player::EvolutionGained;
engine::Event<> Player::BreakPowerGained;
engine::Event<> Player::SquadPowerChanged;
engine::Event<> Player::GearPowerGained;
engine::Event<> Player::AiPowerGained;
engine::Event<> Player::Respawned;
engine::Event<> Player::Died;
engine::Event<> Player::SkinChanged;
engine::Event<PlayerStat> Player::StatChanged;
engine::Event<PlayerAction*> Player::ActionChanged;

Player::Player() = default;

Player::~Player() = default;

// Without a save store the levels read as a new game's.
static const vexa::PlayerSave& SavedOrNew() {
    // Static because the function returns a reference to it, which must stay valid after the
    // return.
    static const vexa::PlayerSave fresh;
    const vexa::PlayerSave* save = Player::PlayerSave();
    return save != nullptr ? *save : fresh;
}

vexa::PlayerSave* Player::PlayerSave() {
    return Save::Instance().GetData<vexa::PlayerSave>();
}

int Player::Evolution() {
    return SavedOrNew().Evolution();
}

int Player::BreakPower() {
    return SavedOrNew().BreakPower();
}

int Player::GearPower() {
    return SavedOrNew().GearPower();
}

int Player::SquadPower() {
    return SavedOrNew().SquadPower();
}

int Player::AiPower() {
    return AiPowerCalculator::GetCurrentAiPower();
}

int Player::GetAiPowerLevelByType(AiPowerType type) {
    return SavedOrNew().GetAiLevel(type);
}

// The clips, the tail and spine animators and the teleport effect are not looked up here. They
// have to be authored, and the code that uses them copes with their absence.
void Player::CollectParts() {
    // Authored references win; a part left unset is looked up on the player.
    if (!_playerMovementController) _playerMovementController = FindPart<PlayerMovementController>(*this);
    if (!_stats) _stats = FindPart<PlayerStats>(*this);
    if (!_playerSkinSwitcher) _playerSkinSwitcher = FindPart<PlayerSkinSwitcher>(*this);
    if (!_weaponSwitcher) _weaponSwitcher = FindPart<PlayerWeaponSwitcher>(*this);
    if (!_aiPowerActivator) _aiPowerActivator = FindPart<AiPowerActivator>(*this);
    if (!_attachmentsSwapper) _attachmentsSwapper = FindPart<PlayerAttachments>(*this);
    if (!_passiveRegeneration) _passiveRegeneration = FindPart<PlayerPassiveRegeneration>(*this);
    if (!_animationPlayer) _animationPlayer = FindPart<engine::AnimationPlayer>(*this);
}

// The order matters: parts are collected before anything reads them, the looks and stats follow,
// then the actions, and health comes after the stats that define its maximum.
void Player::Init() {
    CollectParts();
    _initialized = true;
    if (PlayerSkinSwitcher* skin = _playerSkinSwitcher.Get()) skin->Init(*this);
    if (PlayerAttachments* attachments = _attachmentsSwapper.Get()) {
        attachments->Init(*this);
        attachments->UpdateAttachments(PlayerAttachments::AttachmentType::All, false);
    }
    if (PlayerWeaponSwitcher* weapons = _weaponSwitcher.Get()) weapons->UpdatePlayerWeapons();
    if (PlayerStats* stats = _stats.Get()) stats->UpdatePlayerStats();
    if (PlayerPassiveRegeneration* regeneration = _passiveRegeneration.Get()) regeneration->Init(*this);
    if (AiPowerActivator* ai = _aiPowerActivator.Get()) ai->DeactivateAll();
    UpdateSquadPower();
    if (engine::SceneObject* effect = _teleportVisualEffect.Get()) {
        // It stays where it is played, not on the moving player.
        effect->SetActive(false);
        effect->transform().SetParent(nullptr);
    }
    std::vector<PlayerAction*> actions = sceneObject().GetComponents<PlayerAction>();
    // Highest priority first, since UpdateActions takes the first available entry. The stable sort
    // keeps component order among equals: priorities 1, 3, 3 become 3, 3, 1, with the two 3s in
    // the order they had on the object.
    std::stable_sort(actions.begin(), actions.end(),
                     [](const PlayerAction* a, const PlayerAction* b) { return a->Priority() > b->Priority(); });
    _playerActions.assign(actions.begin(), actions.end());
    // Runs after the member list is filled, so an action can already see the complete, sorted list
    // while it is being initialized.
    for (PlayerAction* action : actions)
        action->Init(*this);
    if (PlayerMovementController* movement = _playerMovementController.Get()) movement->Init(*this);
    // MaxHealth answers from the stats, so this must stay below UpdatePlayerStats.
    InitHealth();
    // Removing first keeps a single subscription if Init runs again; otherwise one claimed quest
    // would heal twice.
    QuestEvents::QuestClaimed.Remove(this, &Player::OnQuestClaimed);
    QuestEvents::QuestClaimed.Add(this, &Player::OnQuestClaimed);
}

void Player::OnQuestClaimed(QuestProcessor* processor) {
    const Quest* quest = QuestEvents::QuestOf(processor);
    // A dead player is left out: filling its health here would bypass the activation and the event
    // that Revive adds.
    if (quest == nullptr || !quest->HealPlayerOnComplete() || !IsAlive()) return;
    ModifyHealth(MaxHealth());
}

int Player::MaxHealth() const {
    const PlayerStats* stats = _stats.Get();
    // Without a stats part the maximum is 0.
    return stats != nullptr ? stats->GetValueInt(AgentStatsType::Health, 0) : 0;
}

engine::Color Player::DamageColor() const {
    return Colors::playerDamageColor;
}

void Player::Update() {
    // A dead player neither moves nor acts. UpdateActions is not reached then, which is why
    // OnDeath clears the current action itself.
    if (!_initialized || !IsViableTarget()) return;
    if (PlayerMovementController* movement = _playerMovementController.Get()) {
        movement->UpdateMovement();
        movement->UpdateRotation();
    }
    UpdateActions();
}

// Raises no event; the callers announce the change themselves.
void Player::CancelCurrentAction() {
    if (PlayerAction* current = _currentAction.Get()) current->Cancel();
    _currentAction = nullptr;
}

// Movement or a block ends the current action. Otherwise an available action that cannot be
// interrupted keeps running, and in the remaining cases the sorted list decides. With priorities 5
// and 2 and the 2 running, the 5 becoming available cancels the 2 at once if it is interruptible;
// if not, the 2 goes on until it is no longer available.
void Player::UpdateActions() {
    const PlayerMovementController* movement = _playerMovementController.Get();
    if ((movement != nullptr && movement->IsMoving()) || _blockingActions) {
        // The check limits the null event to the frame in which an action really stops, instead of
        // every frame of a walk.
        if (_currentAction.Get() != nullptr) {
            CancelCurrentAction();
            ActionChanged.Raise(nullptr);
        }
        return;
    }
    PlayerAction* current = _currentAction.Get();
    if (current != nullptr && current->IsAvailable() && !current->CanBeInterruptedByHigherPriorityAction()) {
        current->Perform();
        return;
    }
    for (const engine::Ref<PlayerAction>& ref : _playerActions) {
        PlayerAction* action = ref.Get();
        if (action == nullptr || !action->IsAvailable()) continue;
        // An interruptible action that is still the best choice is picked again without being
        // cancelled, so it continues across frames.
        if (current != nullptr && current != action) current->Cancel();
        _currentAction = action;
        // Raised on each selection, including when the same action is chosen again, so handlers
        // must accept repeats.
        ActionChanged.Raise(action);
        action->Perform();
        return;
    }
}

// Health and activity are restored before the event, so handlers of Respawned meet a living,
// active player.
void Player::Revive() {
    ModifyHealth(MaxHealth());
    ToggleActive(true);
    Respawned.Raise();
}

void Player::OnDeath(const IAttackInfoProvider&) {
    ToggleActive(false);
    if (_currentAction.Get() != nullptr) CancelCurrentAction();
    _currentAction = nullptr;
    // Raised even if no action was running, so listeners end up without an action after every
    // death.
    ActionChanged.Raise(nullptr);
    Died.Raise();
    AnalyticsEvents::LogPlayerDeath(PlayerLocator::CurrentLocationName());
    // Has to come last: without a clip it finishes the death at once and may revive the player,
    // and Respawned would then be raised before Died.
    PlayDeathAnimation();
}

void Player::PlayDeathAnimation() {
    engine::AnimationPlayer* player = _animationPlayer.Get();
    const Animation* death = _deathAnimation.Get();
    const engine::ClipTransition* transition = death != nullptr ? death->GetClip() : nullptr;
    engine::AnimationState* state = nullptr;
    if (player != nullptr && transition != nullptr) {
        player->Stop();
        state = player->Layers(kDeathLayer).Play(*transition, kClipFade, engine::FadeMode::FixedSpeed);
    }
    if (state == nullptr) {
        // The end of the clip is the way out of the dead state; without a clip to wait for, go on at once.
        OnDeathAnimationEnd();
        return;
    }
    // Without an authored start time the clip plays from its beginning, whatever time the state
    // held before.
    if (!transition->normalizedStartTime) state->SetTime(0.0f);
    engine::AnimationEventSequence events;
    // The position is a fraction of the clip, so 1 is its end.
    events.Add(1.0f, [this] { OnDeathAnimationEnd(); });
    state->SetEvents(std::move(events));
}

void Player::OnDeathAnimationEnd() {
    // The end callback is removed before the outcome is chosen, so a state that keeps playing or
    // is played again does not report this death a second time.
    if (engine::AnimationPlayer* player = _animationPlayer.Get()) {
        const Animation* death = _deathAnimation.Get();
        const engine::ClipTransition* transition = death != nullptr ? death->GetClip() : nullptr;
        if (transition != nullptr)
            if (engine::AnimationState* state = player->GetState(transition->Clip.Get(), kDeathLayer))
                state->SetEvents({});
    }
    // The first matching way out is taken: a running hunt hears of the death, else a registered
    // restore handler brings the player to the base, else the player revives here. In the first
    // two cases nothing in this method revives the player, so the handler is responsible for it.
    if (HuntState::huntActive) {
        PlayerDeathHandoff::PlayerDiedInHunt.Raise();
        return;
    }
    if (PlayerDeathHandoff::RestorePlayerToBase.HasHandlers()) {
        PlayerDeathHandoff::RestorePlayerToBase.Raise(true);
        return;
    }
    // No level to return to: come back where the player fell rather than stay dead.
    Revive();
}

void Player::SetLookDirection(engine::Vector3 direction) {
    // Only the horizontal part counts: (1, 2, 0) becomes (1, 0, 0).
    direction.y = 0.0f;
    if (PlayerMovementController* movement = _playerMovementController.Get()) movement->SetTargetDirection(direction);
}

// Until the spine animator is initialized this does nothing, and the look direction is not changed
// either. Afterwards the tail and spine are reset, so that they do not swing through the sudden
// turn.
void Player::ForceLookDirection(engine::Vector3 direction) {
    const engine::SpineAnimator* spine = _spineAnimatior.Get();
    if (spine == nullptr || !spine->IsInitialized()) return;
    SetLookDirection(direction);
    ResetTail();
    ResetSpine();
}

void Player::ResetTail() {
    if (engine::TailAnimator* tail = _tail.Get()) MotionInfluence::MuteForAMoment(*tail, _tailInfluence);
}

void Player::ResetSpine() {
    engine::SpineAnimator* spine = _spineAnimatior.Get();
    if (spine == nullptr) return;
    spine->ReposeSpine();
    MotionInfluence::MuteForAMoment(*spine, _spineInfluence);
}

// The movement controller does the actual move. The effect is given the target position directly
// and so does not depend on where the player's transform is.
void Player::Teleport(engine::Vector3 position, engine::Vector3 direction, bool showTeleportEffect) {
    if (PlayerMovementController* movement = _playerMovementController.Get()) movement->Teleport(position);
    if (showTeleportEffect) ShowTeleportVisual(position);
    ForceLookDirection(direction);
}

void Player::ShowTeleportVisual(engine::Vector3 position) {
    engine::SceneObject* effect = _teleportVisualEffect.Get();
    if (effect == nullptr) return;
    // Switched off here and on again below, so the effect starts anew even if the last one is
    // still showing.
    effect->SetActive(false);
    // Read before the move: this is where the effect was last placed, not where the player stood.
    // Going from (0, 0, 0) to (4, 0, 0) turns the effect along positive x.
    const engine::Vector3 from = effect->transform().position();
    effect->transform().SetPosition(position);
    Turning::FaceFlat(effect->transform(), position - from);
    effect->SetActive(true);
}

void Player::ToggleForUpgradeSequence(bool value) {
    // While this is set, UpdateActions cancels the current action and picks no new one.
    _blockingActions = value;
    engine::AnimationPlayer* player = _animationPlayer.Get();
    if (value) {
        if (player != nullptr) {
            // The time scale drops to 0 below, and an animation running on scaled time would stand
            // still during the reveal.
            player->updateMode = engine::AnimationUpdateMode::UnscaledTime;
            // The death clip shares the idle layer and its end is the way out of the dead state: keep it.
            const Animation* idle = _idleAnim.Get();
            if (IsViableTarget() && idle != nullptr && idle->GetClip() != nullptr)
                player->Layers(kIdleLayer).Play(*idle->GetClip(), kClipFade, engine::FadeMode::FixedSpeed);
        }
        engine::Time::SetTimeScale(0.0f);
    } else {
        if (player != nullptr) player->updateMode = engine::AnimationUpdateMode::Normal;
        // Time returns to normal speed, not to a remembered scale, so any other slow motion has to
        // be set again after a reveal.
        engine::Time::SetTimeScale(1.0f);
    }
}

void Player::ToggleVisual(bool visible) {
    if (engine::Transform* visual = Visual()) visual->sceneObject().SetActive(visible);
}

void Player::ToggleAiPower(AiPowerType type, bool on) {
    if (AiPowerActivator* ai = _aiPowerActivator.Get()) ai->Toggle(type, on);
}

void Player::FinishUpgrade(PlayerStat stat, bool cancelReveals, std::function<void(bool animate)> refresh,
                           engine::Event<>& gained) {
    // Saved before the reveal and the events, so the new level is already stored when anything
    // reacts to it.
    Save::Instance().SaveAll();
    ILevelServices* level = The::TryLevelServices();
    CameraManager* cameras = level != nullptr ? level->CameraManager() : nullptr;
    // A dead player's level-up waits for no reveal (the evolution refill alone does not bring it back).
    if (IsViableTarget() && cameras != nullptr) {
        // Cancelling comes before the new reveal is queued, or the new one would be cancelled too.
        if (cancelReveals) cameras->CancelReveals();
        // This local pointer also keeps the refresh alive until the block ends. If the manager
        // drops the reveal at once, the looks are therefore still refreshed before the events
        // below.
        auto pending = std::make_shared<PendingRefresh>(*this, std::move(refresh));
        cameras->DisplayPointOfInterest(std::make_shared<LevelUpCameraReveal>(
            *this, [pending] { pending->Run(true); }, LevelUpRevealStay));
    } else {
        refresh(false);
    }
    // The events do not wait for the camera: handlers read the new level while the player may
    // still wear the old look.
    gained.Raise();
    StatChanged.Raise(stat);
    AnalyticsEvents::LogPlayerState();
}

void Player::IncreaseEvolution() {
    if (vexa::PlayerSave* save = PlayerSave()) save->SetEvolution(save->Evolution() + 1);
    // The stats must follow the new level before the refill, or MaxHealth would still return the
    // previous level's value.
    if (PlayerStats* stats = _stats.Get()) stats->UpdatePlayerStats();
    ModifyHealth(MaxHealth());
    FinishUpgrade(
        PlayerStat::Evolution, true,
        [this](bool animate) {
            if (PlayerSkinSwitcher* skin = _playerSkinSwitcher.Get()) skin->Evolve(animate);
        },
        EvolutionGained);
}

void Player::IncreaseBreakPower() {
    if (vexa::PlayerSave* save = PlayerSave()) save->SetBreakPower(save->BreakPower() + 1);
    FinishUpgrade(
        PlayerStat::BreakPower, true,
        [this](bool animate) {
            if (PlayerAttachments* a = _attachmentsSwapper.Get())
                a->UpdateAttachments(PlayerAttachments::AttachmentType::BreakPowerAttachment, animate);
        },
        BreakPowerGained);
}

void Player::IncreaseGearPower() {
    if (vexa::PlayerSave* save = PlayerSave()) save->SetGearPower(save->GearPower() + 1);
    FinishUpgrade(
        PlayerStat::GearPower, true,
        [this](bool animate) {
            if (PlayerAttachments* a = _attachmentsSwapper.Get())
                a->UpdateAttachments(PlayerAttachments::AttachmentType::GearPowerAttachment, animate);
            // Weapons change in the same refresh as the gear attachments, so both appear together
            // when the camera arrives.
            if (PlayerWeaponSwitcher* weapons = _weaponSwitcher.Get()) weapons->UpdatePlayerWeapons();
        },
        GearPowerGained);
}

void Player::IncreaseAiPower(AiPowerType type) {
    if (vexa::PlayerSave* save = PlayerSave()) save->SetAiPower(type, save->GetAiLevel(type) + 1);
    // Passing false leaves reveals already under way alone, unlike the other upgrades that go
    // through FinishUpgrade.
    FinishUpgrade(
        PlayerStat::AiPower, false,
        [this](bool animate) {
            if (PlayerAttachments* a = _attachmentsSwapper.Get())
                a->UpdateAttachments(PlayerAttachments::AttachmentType::AIPowerAttachment, animate);
        },
        AiPowerGained);
}

// Squad power is calculated elsewhere and only mirrored into the save, so there is no level to
// raise and no reveal to show. It needs no player instance.
void Player::UpdateSquadPower() {
    vexa::PlayerSave* save = PlayerSave();
    if (save == nullptr) return;
    const int power = SquadPowerCalculator::GetCurrentSquadPower();
    // An unchanged value ends here, without a save, events or analytics: stored 12 and calculated
    // 12 do nothing, while 13 is written and announced.
    if (power == save->SquadPower()) return;
    save->SetSquadPower(power);
    Save::Instance().SaveAll();
    SquadPowerChanged.Raise();
    StatChanged.Raise(PlayerStat::SquadPower);
    AnalyticsEvents::LogPlayerState();
}

void Player::SetSkin() {
    // Goes through the evolution path without animation, so the skin and the evolution look are
    // applied by the same code.
    if (PlayerSkinSwitcher* skin = _playerSkinSwitcher.Get()) skin->Evolve(false);
    SkinChanged.Raise();
}

void Player::OnDestroy() {
    // The event is static and outlives the player; a handler left in it would be called on a
    // destroyed object.
    QuestEvents::QuestClaimed.Remove(this, &Player::OnQuestClaimed);
    // The restores point back here.
    if (engine::TailAnimator* tail = _tail.Get()) engine::Tweens::Kill(tail);
    if (engine::SpineAnimator* spine = _spineAnimatior.Get()) engine::Tweens::Kill(spine);
}

// Covers the static events only, since AnimationEnqueued belongs to each player and goes with it.
// A new static event needs a line here too.
void Player::ResetForTests() {
    EvolutionGained.Clear();
    BreakPowerGained.Clear();
    SquadPowerChanged.Clear();
    GearPowerGained.Clear();
    AiPowerGained.Clear();
    Respawned.Clear();
    Died.Clear();
    SkinChanged.Clear();
    StatChanged.Clear();
    ActionChanged.Clear();
}

// Exposes the authored references. The current action, the sorted action list and the flags are
// runtime state that starts fresh with each player.
void Player::Reflect(engine::TypeBuilder<Player>& t) {
    t.Base<Unit>()
        .Field("_playerMovementController", &Player::_playerMovementController)
        .Field("_stats", &Player::_stats)
        .Field("_playerSkinSwitcher", &Player::_playerSkinSwitcher)
        .Field("_weaponSwitcher", &Player::_weaponSwitcher)
        .Field("_aiPowerActivator", &Player::_aiPowerActivator)
        .Field("_attachmentsSwapper", &Player::_attachmentsSwapper)
        .Field("_animationPlayer", &Player::_animationPlayer)
        .Field("_deathAnimation", &Player::_deathAnimation)
        .Field("_tail", &Player::_tail)
        .Field("_spineAnimatior", &Player::_spineAnimatior)
        .Field("_passiveRegeneration", &Player::_passiveRegeneration)
        .Field("_idleAnim", &Player::_idleAnim)
        .Field("_teleportVisualEffect", &Player::_teleportVisualEffect);
}

namespace {
const engine::TypeRegistrar<Player> registrar("Player");
}

}  // namespace vexa
