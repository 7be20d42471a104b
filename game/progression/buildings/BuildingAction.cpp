/*
 * Runs a building action through its states: Default while it waits for its price, Progress while
 * its timer runs, Claim when the time is up, and Inactive whenever it cannot be used. The state
 * itself is not stored; RefreshState derives it from the start stamp, the time boost and the
 * clock, so a timer goes on while the game is closed. Paid amounts sit in the same record.
 * Payments go through CommitPayment, which takes the currency and saves the progress before
 * listeners are told.
 */
#include "game/progression/buildings/BuildingAction.h"

#include <algorithm>
#include <chrono>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Saturating.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/Utils.h"
#include "game/core/config/GameResources.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/services/The.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingActionRequirementData.h"
#include "game/progression/buildings/BuildingActionTrigger.h"
#include "game/progression/buildings/IBuildingActionUI.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<BuildingAction> registrar("BuildingAction");
// Stamps come from a stored text and the clock from the device; neither is trusted not to overflow.
using engine::Saturating;
}  // namespace

// Without a timestamp the time is 0, which GetTimeElapsed treats like a clock set back: no time
// since the start.
std::int64_t BuildingAction::Now() {
    return The::TryLocalTimestamp().value_or(0);
}

// Goes through the building on each call, so it follows the building's record; the detached record
// serves only an action that has no owner.
ActionSave& BuildingAction::Save() const {
    Building* owner = _owner.Get();
    return owner != nullptr ? owner->Save().GetActionSave(_uid) : _detachedSave;
}

const BuildingActionRequirementData* BuildingAction::RequirementData() const {
    return actionRequirementData.Get();
}

void BuildingAction::Init(Building* owner, ActionSave&) {
    // The owner comes first, since RefreshState reads both the level and the record through it.
    _owner = owner;
    if (BuildingActionTrigger* trigger = actionTrigger.Get()) trigger->SetAction(this);
    RefreshState();
}

int BuildingAction::GetActionLevel() const {
    Building* owner = _owner.Get();
    return owner != nullptr ? owner->Level() : 0;
}

// There is one requirement entry per level step: with three entries, levels 0, 1 and 2 can be
// raised and level 3 is the end.
int BuildingAction::GetMaxLevel() const {
    const BuildingActionRequirementData* data = RequirementData();
    return data != nullptr ? static_cast<int>(data->Requirements().size()) : 0;
}

const BuildingActionRequirement* BuildingAction::GetActionRequirements() const {
    const BuildingActionRequirementData* data = RequirementData();
    if (data == nullptr || data->Requirements().empty()) return nullptr;
    const int last = static_cast<int>(data->Requirements().size()) - 1;
    // The clamp keeps a finished building on its last entry: level 3 with three entries reads
    // index 2.
    return &data->Requirements()[static_cast<size_t>(std::clamp(GetActionLevel(), 0, last))];
}

bool BuildingAction::CanInteract() const {
    // Without requirement data the maximum is 0, so an action at level 0 already counts as
    // finished and cannot be used.
    if (!enabled() || GetActionLevel() >= GetMaxLevel()) return false;
    const BuildingActionRequirement* requirement = GetActionRequirements();
    return requirement == nullptr || requirement->IsConditionMet();
}

// Can be called at any time and as often as needed: listeners hear of it only when the state
// really changes.
void BuildingAction::RefreshState() {
    const bool canInteract = CanInteract();
    if (BuildingActionTrigger* trigger = actionTrigger.Get()) trigger->Toggle(canInteract);
    if (!canInteract) {
        // A running timer keeps its record and shows again once the action can be used.
        ChangeState(State::Inactive);
        return;
    }
    if (Save().Timestamp() > 0 && GetTimeRemaining() <= 0) {
        // SetState rather than ChangeState, because a timer that ran out while the game was closed
        // still has to trigger OnActionCompleted.
        SetState(State::Claim);
        InitUI();
        return;
    }
    // A claimable action stays claimable: a duration that grew with a quest claim must not take back a finished timer.
    if (_currentState != State::Claim || Save().Timestamp() <= 0)
        ChangeState(Save().Timestamp() > 0 ? State::Progress : State::Default);
    InitUI();
}

void BuildingAction::InitUI() {
    // Every refresh of a usable action comes through here, and this check keeps it to one widget.
    if (_actionUi.Get() != nullptr) return;
    const engine::Template* original = uiTemplate.Get();
    UIManager* ui = The::TryUIManager();
    if (original == nullptr || ui == nullptr) return;
    engine::SceneObject* widget = engine::Instantiate(*original, &ui->transform());
    if (widget == nullptr) return;
    // Kept before the view is initialised, so a refresh set off by that Init would find the widget
    // and not build a second one.
    _actionUi = widget;
    if (auto* view = widget->GetComponent<IBuildingActionUI>()) view->Init(*this);
}

// The widget hangs under the UI manager's transform, not under this object, so it has to be
// destroyed explicitly.
void BuildingAction::OnDestroy() {
    if (engine::SceneObject* widget = _actionUi.Get()) engine::Object::Destroy(widget);
}

// Changes the state and tells listeners, without the completion step. Reaching Claim belongs to
// SetState.
void BuildingAction::ChangeState(State state) {
    if (_currentState == state) return;
    _currentState = state;
    StateChanged.Raise(this);
}

void BuildingAction::SetState(State state) {
    if (_currentState == state) return;
    // Set before OnActionCompleted: if its effect refreshes this action again, the nested call
    // finds Claim already set and does not complete it twice.
    _currentState = state;
    if (state == State::Claim) OnActionCompleted();
    StateChanged.Raise(this);
}

// A price may list one currency more than once: entries of 30 and 20 give 50. The variant by index
// returns a single entry.
int BuildingAction::GetCurrencyRequirementByType(CurrencyType type) const {
    const BuildingActionRequirement* requirement = GetActionRequirements();
    if (requirement == nullptr) return 0;
    int sum = 0;
    for (const Loot& loot : requirement->loot) {
        if (loot.type == type) sum += loot.amount;
    }
    return sum;
}

int BuildingAction::GetCurrencyRequirementByIndex(int index) const {
    const BuildingActionRequirement* requirement = GetActionRequirements();
    if (requirement == nullptr || index < 0 || index >= static_cast<int>(requirement->loot.size())) return 0;
    return requirement->loot[static_cast<size_t>(index)].amount;
}

std::set<CurrencyType> BuildingAction::GetUniqueCurrencyRequirementTypes() const {
    std::set<CurrencyType> types;
    if (const BuildingActionRequirement* requirement = GetActionRequirements()) {
        for (const Loot& loot : requirement->loot)
            types.insert(loot.type);
    }
    return types;
}

// The paid list can be shorter than the price; an entry without a payment counts as 0.
int BuildingAction::GetResourcePaidAmount(int index) const {
    const std::vector<int>& paid = Save().ResourcesPaid();
    return index >= 0 && index < static_cast<int>(paid.size()) ? paid[static_cast<size_t>(index)] : 0;
}

int BuildingAction::GetResourcePaidAmount(CurrencyType type) const {
    const BuildingActionRequirement* requirement = GetActionRequirements();
    if (requirement == nullptr) return 0;
    int sum = 0;
    for (int i = 0; i < static_cast<int>(requirement->loot.size()); ++i) {
        if (requirement->loot[static_cast<size_t>(i)].type == type) sum += GetResourcePaidAmount(i);
    }
    return sum;
}

bool BuildingAction::PaidEnoughResource(int index) const {
    return GetResourcePaidAmount(index) >= GetCurrencyRequirementByIndex(index);
}

bool BuildingAction::HasEnoughResource(CurrencyType type) const {
    const int owned = Currencies::GetUnreserved(type);
    // Deposits count only for the pay-in-steps type: with 20 owned and 30 deposited, a price of 50
    // is covered.
    const int deposited = Payment() == PaymentType::FromSave ? GetResourcePaidAmount(type) : 0;
    return owned + deposited >= GetCurrencyRequirementByType(type);
}

// For FromSave only the deposits count, entry by entry, whatever the wallet holds. Otherwise the
// wallet is checked against the total per currency, so two entries of 30 need 60 and cannot both
// be met by the same 30.
bool BuildingAction::IsRequirementMet() const {
    const BuildingActionRequirement* requirement = GetActionRequirements();
    if (requirement == nullptr) return true;
    for (int i = 0; i < static_cast<int>(requirement->loot.size()); ++i) {
        const bool met = Payment() == PaymentType::FromSave
                             ? PaidEnoughResource(i)
                             : HasEnoughResource(requirement->loot[static_cast<size_t>(i)].type);
        if (!met) return false;
    }
    return true;
}

// Gives what is still lacking per currency; zero or less means the wallet covers it.
std::map<CurrencyType, int> BuildingAction::GetRequirement() {
    std::map<CurrencyType, int> result;
    const BuildingActionRequirement* requirement = GetActionRequirements();
    if (requirement == nullptr) return result;
    for (int i = 0; i < static_cast<int>(requirement->loot.size()); ++i) {
        const Loot& loot = requirement->loot[static_cast<size_t>(i)];
        const int remaining = std::max(0, loot.amount - GetResourcePaidAmount(i));
        auto [it, first] = result.try_emplace(loot.type, 0);
        // The wallet is subtracted only at a currency's first entry. With 40 and 30 still to pay
        // and 60 owned, the result goes from -20 to 10; subtracting twice would give -50.
        it->second += first ? remaining - Currencies::Get(loot.type) : remaining;
    }
    return result;
}

// Falls below zero once the timer has run out: a duration of 60 with 75 elapsed gives -15. Callers
// therefore test for <= 0.
std::int64_t BuildingAction::GetTimeRemaining() const {
    const BuildingActionRequirement* requirement = GetActionRequirements();
    const std::int64_t duration = requirement != nullptr ? requirement->Duration() : 0;
    return Saturating::Subtract(duration, GetTimeElapsed());
}

std::int64_t BuildingAction::GetTimeElapsed() const {
    // A clock set back before the start counts as no time at all: the timer waits at its start for the clock to come
    // back instead of running backwards (or taking longer than its duration).
    const std::int64_t sinceStart = std::max<std::int64_t>(0, Saturating::Subtract(Now(), Save().Timestamp()));
    // The boost is added after the clock difference is held at 0, so it counts even with the clock
    // set back: start 1000, clock 900 and boost 20 give 20 elapsed.
    return std::max<std::int64_t>(0, Saturating::Add(sinceStart, Save().TimeBoost()));
}

bool BuildingAction::HasTimerPassed() const {
    return GetTimeRemaining() <= 0;
}

float BuildingAction::GetProgress() const {
    const BuildingActionRequirement* requirement = GetActionRequirements();
    const int duration = requirement != nullptr ? requirement->Duration() : 0;
    // A zero duration has no fraction to show: a started one is done.
    if (duration <= 0) return HasProgressStarted() ? 1.0f : 0.0f;
    // Not capped at 1: 75 of 60 seconds gives 1.25.
    return static_cast<float>(GetTimeElapsed()) / static_cast<float>(duration);
}

std::string BuildingAction::GetProgressString() const {
    return Utils::TimespanToString(std::chrono::seconds(GetTimeRemaining()), true, 2, false);
}

SpriteRef BuildingAction::GetProgressIcon() const {
    GameResources* resources = The::TryResources();
    const SpriteDatabase* sprites = resources != nullptr ? resources->SpriteDatabase() : nullptr;
    return sprites != nullptr ? sprites->GetBuildingActionIcon(IconKind()) : SpriteRef();
}

// Takes positive amounts and negates them here. An empty list is allowed and still saves the
// progress, which a start paid by deposits relies on. The caller must have changed the action's
// record before, so that the change is saved with the payment.
void BuildingAction::CommitPayment(const std::vector<Loot>& paid, const std::string& source) {
    for (const Loot& loot : paid)
        Currencies::ModifyCurrency(loot.type, -loot.amount, false);
    // The wallet's text is set by now; the paired progress goes beside it, so no flush can hold one without the other.
    vexa::Save::Instance().SaveData<GameProgressSave>();
    // A second pass, so a listener finds the whole price taken and not just the part up to its own
    // currency.
    for (const Loot& loot : paid) {
        AnalyticsEvents::LogCurrencyModified(loot.type, -loot.amount, source);
        Currencies::CurrencyModified.Raise(loot.type, -loot.amount);
    }
}

void BuildingAction::StartAction() {
    if (_currentState != State::Default || !IsRequirementMet()) return;
    ActionSave& save = Save();
    // A stamp of 0 or below reads as "no timer": a clock at or before 1970 must not lose the start it is paid for.
    save.SetTimestamp(std::max<std::int64_t>(Now(), 1));
    std::vector<Loot> paid;
    // Only this type is charged at the start; for FromSave the price was already taken bit by bit
    // in PayResource, and the list stays empty.
    if (Payment() == PaymentType::FromInventory) {
        if (const BuildingActionRequirement* requirement = GetActionRequirements()) {
            for (int i = 0; i < static_cast<int>(requirement->loot.size()); ++i) {
                const Loot& loot = requirement->loot[static_cast<size_t>(i)];
                save.ModifyPaidResource(i, loot.amount);
                paid.push_back(loot);
            }
        }
    }
    // The start and its price are stored before anyone hears of the start.
    CommitPayment(paid, AnalyticsName());
    AnalyticsEvents::LogUpgradeStarted(AnalyticsName(), GetActionLevel(), GetActionLevel() + 1);
    ProgressStartedWrapper.Raise();
    // The tick timer may hold a rest from an earlier run; from 0 the first check comes a full
    // interval after the start.
    _tickTimer = 0.0f;
    ChangeState(State::Progress);
}

void BuildingAction::PayResource(int index, int amount) {
    if (_currentState != State::Default || Payment() != PaymentType::FromSave) return;
    const BuildingActionRequirement* requirement = GetActionRequirements();
    if (requirement == nullptr || index < 0 || index >= static_cast<int>(requirement->loot.size())) return;
    const CurrencyType type = requirement->loot[static_cast<size_t>(index)].type;
    const int missing = GetCurrencyRequirementByIndex(index) - GetResourcePaidAmount(index);
    // Never takes more than was asked, than is missing or than is owned: asked 40, with 50 due, 30
    // paid and 15 in the wallet, pays 15. An entry already paid in full leaves nothing to take and
    // ends below.
    amount = std::min({amount, missing, Currencies::Get(type)});
    if (amount <= 0) return;
    Save().ModifyPaidResource(index, amount);
    CommitPayment({Loot(type, amount)}, AnalyticsName());
}

void BuildingAction::BoostActionTimer(int seconds) {
    if (_currentState != State::Progress || seconds <= 0) return;
    Save().AddTimeBoost(seconds);
    // Stored before anyone hears of it: a boost bought with gems is paid from a wallet that is stored at once.
    vexa::Save::Instance().SaveData<GameProgressSave>();
    // Checked at once instead of at the next tick, so a boost longer than the remaining time leads
    // straight to Claim.
    CheckProgressFinished();
}

void BuildingAction::FinishTimerNow() {
    if (_currentState != State::Progress) return;
    const std::int64_t remaining = GetTimeRemaining();
    // Boosting by exactly what is left brings the remaining time to 0: 60 seconds with 45 elapsed
    // adds 15. The limit keeps the value within int for the cast.
    if (remaining > 0) Save().AddTimeBoost(static_cast<int>(std::min<std::int64_t>(remaining, INT32_MAX)));
    CheckProgressFinished();
}

// True only when the price was taken. False can still come with a finished timer, so a caller
// should not read it as "still running".
bool BuildingAction::SkipTimerForCurrency(CurrencyType type, int price) {
    if (_currentState != State::Progress) return false;
    const std::int64_t remaining = GetTimeRemaining();
    // The one-second check may not have seen yet that the timer ran out: it is over, and over for free.
    if (remaining <= 0 || price < 0 || Currencies::Get(type) < price) {
        CheckProgressFinished();
        return false;
    }
    // Recorded before CommitPayment, whose save then holds the skipped time together with its
    // price.
    Save().AddTimeBoost(static_cast<int>(std::min<std::int64_t>(remaining, INT32_MAX)));
    CommitPayment({Loot(type, price)}, "skip_time");
    CheckProgressFinished();
    return true;
}

// The shared way from Progress to Claim for ticks, boosts and skips; in other states it does
// nothing, so an extra call has no effect.
void BuildingAction::CheckProgressFinished() {
    if (_currentState == State::Progress && GetTimeRemaining() <= 0) SetState(State::Claim);
}

void BuildingAction::Complete() {
    if (_currentState != State::Claim) return;
    OnComplete();
}

void BuildingAction::OnComplete() {
    // The record is reset before the refresh, because RefreshState keeps Claim for as long as the
    // start stamp is positive.
    Save().Reset();
    AnalyticsEvents::LogUpgradeFinished(AnalyticsName(), GetActionLevel(), GetActionLevel() + 1);
    RefreshState();
}

engine::Vector3 BuildingAction::UiPosition() const {
    Building* owner = _owner.Get();
    return (owner != nullptr ? owner->transform().position() : engine::Vector3(0.0f)) + uiWorldOffset;
}

// Only looks at the clock from time to time; the elapsed time comes from the stamp, so a late tick
// delays the notice and never the timer itself.
void BuildingAction::Update() {
    if (_currentState != State::Progress) return;
    _tickTimer += engine::Time::deltaTime();
    if (_tickTimer < TickInterval) return;
    // Subtracting keeps the excess for the next round, so the checks do not drift later with each
    // frame.
    _tickTimer -= TickInterval;
    CheckProgressFinished();
}

// The current state is left out because RefreshState rebuilds it. The uid is the key of the
// action's record, so changing it on an existing action detaches it from its saved timer and
// payments.
void BuildingAction::Reflect(engine::TypeBuilder<BuildingAction>& t) {
    t.Field("actionRequirementData", &BuildingAction::actionRequirementData)
        .Field("uiTemplate", &BuildingAction::uiTemplate)
        .Field("uiWorldOffset", &BuildingAction::uiWorldOffset)
        .Field("actionTrigger", &BuildingAction::actionTrigger)
        .Field("_unlock", &BuildingAction::_unlock)
        .Field("_uid", &BuildingAction::_uid);
}

}  // namespace vexa
