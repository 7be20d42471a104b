// One timed, paid step offered at a building (its construction or an upgrade it sells): the state machine, the
// timer against the wall clock, the payment and the data the widget, the quest banner and the HUD read. The kinds
// derive from it.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/core/config/SpriteDatabase.h"
#include "game/core/loot/Loot.h"
#include "game/core/save/ActionSave.h"
#include "game/progression/buildings/IQuestProgressProvider.h"
#include "game/progression/buildings/IResourceRequirementProvider.h"

namespace engine {
class Template;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace vexa {

class Building;
class BuildingActionRequirement;
class BuildingActionRequirementData;
class BuildingActionTrigger;

class BuildingAction : public engine::Component, public IResourceRequirementProvider, public IQuestProgressProvider {
public:
    enum class State { Inactive = 0, Default = 1, Progress = 2, Claim = 3 };
    // FromInventory: everything leaves the wallet when the action starts; FromSave: the player deposits amounts step
    // by step into the action's record before starting.
    enum class PaymentType { FromInventory = 0, FromSave = 1 };

    static constexpr float TickInterval = 1.0f;

    // After every change of CurrentState.
    engine::Event<BuildingAction*> StateChanged;
    // When the action starts.
    engine::Event<> ProgressStartedWrapper;
    // The player entered (true) or left (false) the action's trigger; the widget follows it.
    engine::Event<bool> InUseToggled;

    State CurrentState() const { return _currentState; }
    const std::string& Uid() const { return _uid; }
    Building* GetOwner() const { return _owner.Get(); }
    // The record in the owner's record (looked up anew, so a reloaded store is followed); an empty one before Init.
    ActionSave& Save() const;

    // IResourceRequirementProvider
    std::map<CurrencyType, int> GetRequirement() override;
    bool IsRequirementActive() const override { return _currentState == State::Default; }
    // IQuestProgressProvider
    engine::Event<>& ProgressStarted() override { return ProgressStartedWrapper; }
    SpriteRef GetProgressIcon() const override;
    // Elapsed over duration: never below 0, 1 or more once the timer has run out (1 for a started action of
    // duration 0).
    float GetProgress() const override;
    std::string GetProgressString() const override;
    bool HasProgressStarted() const override { return Save().Timestamp() > 0; }

    virtual PaymentType Payment() const = 0;
    virtual std::string AnalyticsName() const = 0;
    virtual const BuildingActionRequirementData* RequirementData() const;
    virtual void Init(Building* owner, ActionSave& save);
    virtual int GetActionLevel() const;
    virtual bool CanInteract() const;
    virtual int GetMaxLevel() const;

    void RefreshState();

    // The requirement of the current level (the level clamped into the table); null for an empty table.
    const BuildingActionRequirement* GetActionRequirements() const;
    int GetCurrencyRequirementByType(CurrencyType type) const;
    int GetCurrencyRequirementByIndex(int index) const;
    std::set<CurrencyType> GetUniqueCurrencyRequirementTypes() const;
    int GetResourcePaidAmount(int index) const;
    int GetResourcePaidAmount(CurrencyType type) const;
    bool PaidEnoughResource(int index) const;
    bool HasEnoughResource(CurrencyType type) const;
    bool IsRequirementMet() const;

    // Seconds: the duration less the elapsed time, so never more than the duration; negative once the timer has
    // run out.
    std::int64_t GetTimeRemaining() const;
    // Seconds since the start plus the boost, never below 0 (a clock set back before the start counts none).
    std::int64_t GetTimeElapsed() const;
    bool HasTimerPassed() const;
    bool IsTimerInitialized() const { return HasProgressStarted(); }
    bool IsInProgress() const { return HasProgressStarted() && !HasTimerPassed(); }

    // The commands of the widget and its pop-ups; each does nothing outside the state that offers it. What a payment
    // bought reaches the save store together with the payment, before anyone hears of either.
    // Default, with the requirement met: starts the timer (a wallet-paid action pays every entry now).
    void StartAction();
    // Default, deposit-paid: deposits at most what the entry still misses and what the player can spend.
    void PayResource(int index, int amount);
    // Progress only.
    void BoostActionTimer(int seconds);
    // The free instant skip (Progress only).
    void FinishTimerNow();
    // The paid skip (Progress only): takes the price and finishes the timer. A timer that has already run out, or a
    // price the player cannot spend, costs nothing (false).
    bool SkipTimerForCurrency(CurrencyType type, int price);
    // The claim (Claim only): resets the record, logs the finish, refreshes, then the kind's effect.
    void Complete();
    void ToggleInUse(bool value) { InUseToggled.Raise(value); }

    engine::Vector3 UiPosition() const;
    // The widget made from the template, or null while the action has never been usable (or has no template).
    engine::SceneObject* ActionUi() const { return _actionUi.Get(); }

    void Update() override;
    void OnDestroy() override;
    static void Reflect(engine::TypeBuilder<BuildingAction>& t);

protected:
    // The completion itself: the base resets the record, logs the finish and refreshes; each kind then applies its
    // effect.
    virtual void OnComplete();
    virtual void OnActionCompleted() {}
    // The icon the sprite database holds for this kind.
    virtual SpriteDatabase::ActionKind IconKind() const { return SpriteDatabase::ActionKind::Other; }
    void SetState(State state);

    engine::Ref<BuildingActionRequirementData> actionRequirementData;

private:
    void CheckProgressFinished();
    void ChangeState(State state);
    // Makes the widget under the interface manager once, the first time the action can be used.
    void InitUI();
    // Takes the amounts from the wallet, writes the game-progress record beside it, then tells the listeners and
    // the analytics.
    void CommitPayment(const std::vector<Loot>& paid, const std::string& source);
    static std::int64_t Now();

    float _tickTimer = 0.0f;
    State _currentState = State::Inactive;
    engine::Ref<Building> _owner;
    engine::Ref<engine::Template> uiTemplate;
    engine::Ref<engine::SceneObject> _actionUi;
    engine::Vector3 uiWorldOffset{0.0f};
    engine::Ref<BuildingActionTrigger> actionTrigger;
    bool _unlock = false;
    std::string _uid;
    mutable ActionSave _detachedSave;
};

}  // namespace vexa
