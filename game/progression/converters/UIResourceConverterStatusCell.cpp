/*
 * Draws one conversion of a converter as locked, idle, running or claimable, working the state out
 * from the owner each time. Init binds the owner and conversion and ends in Refresh, which picks
 * the state; SetState then applies it to the widgets. While a conversion runs, a tick once a
 * second moves the bar, but only Refresh changes the state.
 */
#include "game/progression/converters/UIResourceConverterStatusCell.h"

#include <optional>
#include <string>

#include "engine/reflect/Reflect.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/config/SpriteRefs.h"
#include "game/core/services/The.h"
#include "game/progression/conditions/ConditionSubscriber.h"
#include "game/progression/converters/ResourceConverter.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIResourceConverterStatusCell> registrar("UIResourceConverterStatusCell");

// Names the repeating tick so that SetState, Tick and OnDestroy can cancel it.
constexpr const char* kTickKey = "converter-status-tick";

void Show(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(on);
}
}  // namespace

void UIResourceConverterStatusCell::Init(ResourceConverter* owner, CurrencyType conversion) {
    _owner = owner;
    _conversion = conversion;
    GameResources* resources = The::TryResources();
    const LootDatabase* loot = resources != nullptr ? resources->LootDatabase() : nullptr;
    if (engine::Image* icon = _icon.Get(); icon != nullptr && loot != nullptr)
        icon->SetSprite(SpriteRefs::Resolve(loot->GetResourceIcon(conversion)));
    Refresh();
}

// Lock comes first, then whether a result exists, then whether it has finished: no result is Idle,
// an unfinished one Progress, a finished one Claim. An owner without data for this conversion
// leaves the cell as it was.
void UIResourceConverterStatusCell::Refresh() {
    const ResourceConverter* owner = _owner.Get();
    const ConverterData::Conversion* conversion = owner != nullptr ? owner->GetConversionData(_conversion) : nullptr;
    if (conversion == nullptr) return;
    if (conversion->Locked()) {
        SetEnabled(false);
        SetState(State::Locked);
        // Refresh can run many times while locked; the flag keeps it to one pending subscription.
        if (_waitingForUnlock) return;
        _waitingForUnlock = true;
        // The callback may come after this cell is destroyed, since the display remakes its cells,
        // so it holds a Ref and checks it instead of capturing this.
        engine::Ref<UIResourceConverterStatusCell> self(this);
        ConditionSubscriber::SubscribeToCondition(conversion->UnlockCondition(), [self] {
            if (UIResourceConverterStatusCell* cell = self.Get()) {
                // Cleared before Refresh, so a conversion that still reads as locked can subscribe
                // again.
                cell->_waitingForUnlock = false;
                cell->Refresh();
            }
        });
        return;
    }
    SetEnabled(true);
    if (!owner->GetConversionResult(_conversion).has_value()) {
        SetState(State::Idle);
    } else {
        SetState(owner->HasConversionFinished(_conversion) ? State::Claim : State::Progress);
    }
}

// Sets every state-dependent widget on each call, so any state can follow any other.
void UIResourceConverterStatusCell::SetState(State state) {
    _state = state;
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(state == State::Idle ? kIdleAlpha : 1.0f);
    Show(_progressGears, state == State::Progress);
    Show(_checkmark, state == State::Claim);
    Show(_claimFrame, state == State::Claim);
    Show(_locked, state == State::Locked);
    Show(_notLocked, state != State::Locked);
    // Stops the tick of the previous state before the switch; only Progress starts it again.
    CancelInvoke(kTickKey);
    const ResourceConverter* owner = _owner.Get();
    const std::optional<ResourceConverter::ConversionResult> result =
        owner != nullptr ? owner->GetConversionResult(_conversion) : std::nullopt;
    engine::Text* amount = _amountLabel.Get();
    switch (state) {
        case State::Idle:
            if (amount != nullptr) amount->SetText("");
            if (engine::Image* bar = _progressBar.Get()) bar->SetFillAmount(0.0f);
            break;
        case State::Progress:
            if (amount != nullptr && result) amount->SetText(std::to_string(result->amount));
            // Fills the bar at once, as the repeating tick first fires a second later.
            Tick();
            if (_state == State::Progress)
                InvokeRepeating(
                    kTickKey, [this] { Tick(); }, 1.0f, 1.0f);
            break;
        case State::Claim:
            if (amount != nullptr && result) amount->SetText(std::to_string(result->amount));
            Tick();
            break;
        // A locked cell keeps its last label text and bar fill.
        default:
            break;
    }
}

// On finish this fills the bar and stops ticking but leaves the state at Progress; the move to
// Claim comes with the next Refresh, which the display runs on ConversionFinished.
void UIResourceConverterStatusCell::Tick() {
    const ResourceConverter* owner = _owner.Get();
    if (owner == nullptr) return;
    engine::Image* bar = _progressBar.Get();
    if (owner->HasConversionFinished(_conversion)) {
        CancelInvoke(kTickKey);
        if (bar != nullptr) bar->SetFillAmount(1.0f);
        return;
    }
    if (bar != nullptr) bar->SetFillAmount(owner->GetProgress(_conversion));
}

// The tick captures this, so it must not outlive the cell.
void UIResourceConverterStatusCell::OnDestroy() {
    CancelInvoke(kTickKey);
}

void UIResourceConverterStatusCell::Reflect(engine::TypeBuilder<UIResourceConverterStatusCell>& t) {
    t.Field("_canvasGroup", &UIResourceConverterStatusCell::_canvasGroup)
        .Field("_progressGears", &UIResourceConverterStatusCell::_progressGears)
        .Field("_checkmark", &UIResourceConverterStatusCell::_checkmark)
        .Field("_claimFrame", &UIResourceConverterStatusCell::_claimFrame)
        .Field("_locked", &UIResourceConverterStatusCell::_locked)
        .Field("_notLocked", &UIResourceConverterStatusCell::_notLocked)
        .Field("_progressBar", &UIResourceConverterStatusCell::_progressBar)
        .Field("_icon", &UIResourceConverterStatusCell::_icon)
        .Field("_amountLabel", &UIResourceConverterStatusCell::_amountLabel);
}

}  // namespace vexa
