/*
 * Runs one row of the converter panel: it picks the number of batches, starts the conversion,
 * counts down its time and claims the result. The converter holds the truth about the conversion;
 * Refresh reads it and hands one of four states to SetState, which switches the visible parts and
 * recomputes the batches. Wallet changes, the one-second tick and the buttons all end in Refresh,
 * so the row need not track what an action achieved. Init ties the row to a conversion, and
 * SetupForConversion has to run, at once or on unlocking, before it leaves the Locked state.
 */
#include "game/progression/converters/UIResourceConverterField.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/content/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "framework/anim/SwapperHandler.h"
#include "framework/device/HapticFeedback.h"
#include "framework/utils/Utils.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/remote/Remote.h"
#include "game/core/services/The.h"
#include "game/core/ui/FloatingUITextManager.h"
#include "game/core/utils/Colors.h"
#include "game/progression/conditions/ConditionSubscriber.h"
#include "game/progression/converters/IConverterOffers.h"
#include "game/progression/converters/ResourceConverter.h"
#include "game/progression/converters/UIResourceConverterFieldCell.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIResourceConverterField> registrar("UIResourceConverterField");

constexpr float kNotEnoughDistance = 150.0f;
constexpr float kNotEnoughSeconds = 1.0f;
// Names the repeating tick, so that it can be cancelled from any state without keeping a handle.
constexpr const char* kTickKey = "converter-row-tick";

// Gives an empty name while the loot database is not available, so callers can use the result
// unchecked.
std::string ResourceName(CurrencyType type) {
    GameResources* resources = The::TryResources();
    const LootDatabase* loot = resources != nullptr ? resources->LootDatabase() : nullptr;
    return loot != nullptr ? loot->GetResourceName(type) : std::string();
}

void Show(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(on);
}
}  // namespace

void UIResourceConverterField::Init(ResourceConverter* owner, CurrencyType conversionType) {
    _owner = owner;
    _conversionType = conversionType;
    _initialized = true;
    // Cleared so that a row bound again does not act on the setup of its previous conversion:
    // until SetupForConversion runs, Refresh shows it as Locked.
    _setUp = false;
    const ConverterData::Conversion* conversion = owner != nullptr ? owner->GetConversionData(conversionType) : nullptr;
    if (conversion == nullptr) return;
    if (!conversion->Locked()) {
        SetupForConversion();
        return;
    }
    // A locked row is disabled and so does not listen to the wallet or the slider;
    // SetupForConversion enables it again.
    SetEnabled(false);
    SetState(State::Locked);
    engine::Ref<UIResourceConverterField> self(this);
    // The condition can be met long after this call, so the row is held by a Ref. The captured
    // owner is only compared, never dereferenced, which holds even if that converter is gone.
    ConditionSubscriber::SubscribeToCondition(conversion->UnlockCondition(), [self, owner, conversionType] {
        // The row may have been made anew for another conversion meanwhile.
        UIResourceConverterField* row = self.Get();
        if (row != nullptr && row->_owner.Get() == owner && row->_conversionType == conversionType)
            row->SetupForConversion();
    });
}

void UIResourceConverterField::SetupForConversion() {
    const ResourceConverter* owner = _owner.Get();
    const ConverterData::Conversion* conversion =
        owner != nullptr ? owner->GetConversionData(_conversionType) : nullptr;
    if (conversion == nullptr) return;
    // Set before enabling, because OnEnable returns early and Refresh falls back to Locked while
    // it is false.
    _setUp = true;
    SetEnabled(true);
    if (engine::Text* name = _resultName.Get()) name->SetText(ResourceName(_conversionType));
    if (UIResourceConverterFieldCell* cell = _inputCell.Get()) cell->SetIcon(conversion->input);
    if (UIResourceConverterFieldCell* cell = _resultCell.Get()) cell->SetIcon(conversion->result);
    if (engine::Text* label = _craftButtonText.Get())
        label->SetText(conversion->input.type == CurrencyType::Seeds ? "GROW" : "CRAFT");
    // A row set up anew opens its slider at half of what the wallet covers.
    ResetSlider();
    Refresh();
}

std::int64_t UIResourceConverterField::TimeRemaining() const {
    const ResourceConverter* owner = _owner.Get();
    return owner != nullptr ? owner->GetSecondsRemaining(_conversionType) : 0;
}

int UIResourceConverterField::Owned() const {
    const ResourceConverter* owner = _owner.Get();
    const ConverterData::Conversion* conversion =
        owner != nullptr ? owner->GetConversionData(_conversionType) : nullptr;
    return conversion != nullptr ? Currencies::Get(conversion->input.type) : 0;
}

// Returns 0 when there is no conversion. The batch counts below divide by this amount, so they
// test for a value above 0 first.
int UIResourceConverterField::InputAmount() const {
    const ResourceConverter* owner = _owner.Get();
    const ConverterData::Conversion* conversion =
        owner != nullptr ? owner->GetConversionData(_conversionType) : nullptr;
    return conversion != nullptr ? conversion->input.amount : 0;
}

void UIResourceConverterField::Refresh() {
    const ResourceConverter* owner = _owner.Get();
    const ConverterData::Conversion* conversion =
        owner != nullptr ? owner->GetConversionData(_conversionType) : nullptr;
    if (!_initialized || conversion == nullptr) return;
    // The order of the tests matters: locked comes before started, and the finished test is asked
    // only of a started conversion.
    if (!_setUp || conversion->Locked()) {
        SetState(State::Locked);
    } else if (!owner->IsConversionStarted(_conversionType)) {
        SetState(State::Default);
    } else {
        SetState(owner->HasConversionFinished(_conversionType) ? State::Claim : State::Progress);
    }
}

void UIResourceConverterField::RefreshCells(State state) {
    const ResourceConverter* owner = _owner.Get();
    const ConverterData::Conversion* conversion =
        owner != nullptr ? owner->GetConversionData(_conversionType) : nullptr;
    if (conversion == nullptr) return;
    UIResourceConverterFieldCell* input = _inputCell.Get();
    UIResourceConverterFieldCell* result = _resultCell.Get();
    // A started conversion shows the batches saved by the converter, not the slider's. With an
    // input of 5 per batch and 3 saved batches the input cell reads 15, wherever the slider stands
    // now.
    if (state != State::Default) {
        const int multiplier = owner->GetConversionMultiplier(_conversionType);
        if (input != nullptr) input->UpdateLabel(conversion->input.amount * multiplier, engine::Color::White());
        if (result != nullptr) result->UpdateLabel(conversion->result.amount * multiplier, Colors::greenText);
        return;
    }
    // Compared with the price of one batch. When even that is not covered, SetState has already
    // held the multiplier at 1, so the red number is the price of a single batch.
    const bool short_ = Owned() < conversion->input.amount;
    if (input != nullptr)
        input->UpdateLabel(conversion->input.amount * _conversionMultiplier,
                           short_ ? Colors::redText : engine::Color::White());
    if (result != nullptr)
        result->UpdateLabel(conversion->result.amount * _conversionMultiplier,
                            short_ ? engine::Color::White() : Colors::greenText);
}

// Applies a state in full even when it equals the current one. Refresh relies on this to update
// the batches and cells after a wallet change that leaves the row in Default.
void UIResourceConverterField::SetState(State state) {
    _state = state;
    Show(_stateDefault, state == State::Default);
    Show(_stateProgress, state == State::Progress);
    Show(_stateClaim, state == State::Claim);
    Show(_stateLocked, state == State::Locked);
    Show(_cellsHolder, state == State::Default || state == State::Progress);
    if (engine::Image* bg = _bg.Get()) {
        engine::Color color = bg->color();
        color.a = state == State::Locked ? kLockedBackgroundAlpha : kBackgroundAlpha;
        bg->SetColor(color);
    }
    Show(_nameHolder, state != State::Locked && !(state == State::Progress && Remote::SkipTimeByGems()));
    // Any state other than Progress stops the countdown, so a tick does not outlive the conversion
    // it was counting.
    if (state != State::Progress) CancelInvoke(kTickKey);

    if (state == State::Claim) {
        if (engine::SceneObject* holder = _claimCellHolder.Get(); holder != nullptr && _resultCell.Get() != nullptr) {
            // Copies from an earlier claim are removed first; otherwise each refresh in the Claim
            // state would stack another cell in the holder.
            const std::vector<engine::Transform*> old = holder->transform().children();
            for (engine::Transform* child : old)
                engine::Object::Destroy(&child->sceneObject());
            if (engine::SceneObject* copy = engine::Instantiate(_resultCell.Get()->sceneObject(), &holder->transform()))
                copy->transform().SetLocalPosition(engine::Vector3(0.0f));
        }
    }
    if (state == State::Progress) {
        // Called directly so the timer is right at once instead of a second later. Tick may find
        // the conversion finished and move the row to Claim through Refresh, which is why _state
        // is tested again before the repeat is scheduled.
        Tick();
        // A refresh during Progress comes through here again, and without the cancel a second
        // repeating tick could be added to the first.
        CancelInvoke(kTickKey);
        if (_state == State::Progress)
            InvokeRepeating(
                kTickKey, [this] { Tick(); }, 1.0f, 1.0f);
    }
    if (state == State::Default) {
        const int owned = Owned();
        const int amount = InputAmount();
        // Whole batches only: 17 owned at 5 per batch gives 3. An amount of 0 gives 0 batches
        // instead of a division by zero.
        const int batches = amount > 0 ? owned / amount : 0;
        const bool enough = owned >= amount;
        if (SwapperHandler* look = _buttonGraphicSwapper.Get()) look->Swap(enough ? 0 : 1);
        // With fewer than two batches there is nothing to choose, so the slider is hidden.
        if (engine::Slider* slider = _slider.Get()) slider->sceneObject().SetActive(enough && batches >= 2);
        Show(_notEnoughText, !enough);
        // Until the player moves the slider the batches follow the wallet, so input that arrives while the panel
        // is open (the pickups of a rack broken beside it) is offered too.
        if (!_sliderMoved) ResetSlider();
        const float value = _slider.Get() != nullptr ? _slider.Get()->value() : _sliderValue;
        // The upper bound follows the wallet and the lower one stays 1. A slider at 4 when the
        // wallet now covers 3 batches gives 3; with no batch covered the result is still 1, so the
        // cells have a price to show.
        _conversionMultiplier =
            static_cast<int>(std::nearbyint(std::clamp(value, 1.0f, static_cast<float>(std::max(batches, 1)))));
        if (engine::Slider* slider = _slider.Get(); slider != nullptr && enough && batches >= 2) {
            // Adapts the range to the wallet while keeping the player's position where it fits.
            // The flag stops a clamped value from being taken for a move of the slider.
            _settingSlider = true;
            slider->SetMinValue(1.0f);
            slider->SetMaxValue(static_cast<float>(batches));
            _settingSlider = false;
        }
    }
    // After the batches are re-clamped: the cells show what the craft button takes, also after the wallet shrank.
    RefreshCells(state);
}

// Forgets the player's choice and goes back to following the wallet. With 17 owned at 5 per batch
// there are 3 batches, and (3 + 1) / 2 opens the slider at 2. With none covered the value is 0,
// which the clamp in SetState lifts to 1.
void UIResourceConverterField::ResetSlider() {
    const int amount = InputAmount();
    const int batches = amount > 0 ? Owned() / amount : 0;
    // Half of what the wallet covers, rounded up.
    _sliderValue = static_cast<float>((batches + 1) / 2);
    _sliderMoved = false;
    if (engine::Slider* slider = _slider.Get()) {
        // A new range clamps the value, which the slider reports as a change: it is no choice of the player's.
        _settingSlider = true;
        slider->SetMinValue(1.0f);
        slider->SetMaxValue(static_cast<float>(std::max(batches, 1)));
        // Set after the range, since changing the limits can move the value.
        slider->SetValueWithoutNotify(_sliderValue);
        _settingSlider = false;
    }
}

void UIResourceConverterField::OnSliderValueChanged() {
    const engine::Slider* slider = _slider.Get();
    if (slider == nullptr || _settingSlider) return;
    _sliderValue = slider->value();
    // From here on wallet changes no longer recentre the slider; they only limit it, until
    // ResetSlider clears the flag.
    _sliderMoved = true;
    // Rounded down, so 2.7 counts as 2 batches, and never below 1.
    _conversionMultiplier = std::max(1, static_cast<int>(std::floor(_sliderValue)));
    HapticFeedback::Emit(0);
    // Only the cells are redrawn. A full Refresh would set the slider's range again from inside
    // its own change handler.
    RefreshCells(State::Default);
}

void UIResourceConverterField::Tick() {
    const ResourceConverter* owner = _owner.Get();
    // Ignores a tick that arrives after the row has left Progress.
    if (owner == nullptr || _state != State::Progress) return;
    if (owner->HasConversionFinished(_conversionType)) {
        CancelInvoke(kTickKey);
        // Reads the state back from the converter, which moves the row on to Claim.
        Refresh();
        return;
    }
    if (engine::Text* label = _timerLabel.Get())
        label->SetText(Utils::TimespanToString(std::chrono::seconds(TimeRemaining()), true, 2, false));
    if (engine::Image* fill = _timerFill.Get()) fill->SetFillAmount(owner->GetProgress(_conversionType));
    Show(_instantSkipButton, true);
}

void UIResourceConverterField::OnCraft() {
    ResourceConverter* owner = _owner.Get();
    const ConverterData::Conversion* conversion =
        owner != nullptr ? owner->GetConversionData(_conversionType) : nullptr;
    if (conversion == nullptr || _state != State::Default) return;
    // Tests the price of one batch only, to choose between starting and the floating text.
    // StartConversion itself checks the price of all chosen batches and may still refuse.
    if (Currencies::Get(conversion->input.type) >= conversion->input.amount) {
        owner->StartConversion(_conversionType, _conversionMultiplier);
        // The result of the start is not needed: Refresh asks the converter, so a refused start
        // leaves the row in Default and an accepted one shows the countdown.
        Refresh();
        return;
    }
    engine::SceneObject* button = _craftButton.Get();
    if (FloatingUITextManager* texts = The::TryFloatingUIText(); texts != nullptr && button != nullptr)
        texts->Spawn(NotEnoughText + ResourceName(conversion->input.type), button->transform().position(),
                     kNotEnoughDistance, kNotEnoughSeconds);
}

void UIResourceConverterField::OnClaim() {
    ResourceConverter* owner = _owner.Get();
    if (owner == nullptr) return;
    const engine::SceneObject* holder = _claimCellHolder.Get();
    // The currency flies from the claim cell, or from the row itself when it has no holder. A
    // refused claim changes nothing, and the refresh below shows the state as it is.
    owner->ClaimConversion(_conversionType,
                           holder != nullptr ? holder->transform().position() : transform().position());
    // The wallet may have changed during the conversion, so the next choice starts from half of
    // what it covers now.
    ResetSlider();
    Refresh();
}

void UIResourceConverterField::OnInstantSkip() {
    ResourceConverter* owner = _owner.Get();
    if (owner == nullptr || _state != State::Progress) return;
    // The game's interface sells the time (gems or a rewarded ad); without that offer the row finishes at once.
    if (IConverterOffers* offer = IConverterOffers::Find()) {
        // Nothing is refreshed here, since the offer may be answered later. Once the timer has
        // been moved past its end, the next tick finds the conversion finished and switches the
        // row.
        offer->OfferSkip(*owner, _conversionType);
        return;
    }
    // With 90 seconds left the start moves back by 90 seconds, which puts the end at the present
    // moment.
    owner->BoostConversionTimer(_conversionType, TimeRemaining());
    Refresh();
}

void UIResourceConverterField::OnEnable() {
    _currencyModified = Currencies::CurrencyModified.Subscribe([this](CurrencyType type, int) {
        const ResourceConverter* owner = _owner.Get();
        const ConverterData::Conversion* conversion =
            owner != nullptr ? owner->GetConversionData(_conversionType) : nullptr;
        // Only the input currency affects the batches and the price, so changes to other
        // currencies are ignored.
        if (conversion != nullptr && type == conversion->input.type) Refresh();
    });
    if (engine::Slider* slider = _slider.Get())
        _sliderChanged = slider->onValueChanged.Subscribe([this](float) { OnSliderValueChanged(); });
    // A row that is not set up yet keeps its subscriptions but draws nothing; SetupForConversion
    // does the first refresh.
    if (!_setUp) return;
    // Opening the row again drops an earlier slider choice, and the refresh catches up with wallet
    // and timer changes missed while it was disabled.
    ResetSlider();
    Refresh();
}

void UIResourceConverterField::OnDisable() {
    // Both handlers hold a bare this and are made anew by OnEnable, so they are dropped here.
    _currencyModified.Reset();
    _sliderChanged.Reset();
}

void UIResourceConverterField::OnDestroy() {
    // The repeating tick also captures this, so it has to end with the row.
    CancelInvoke(kTickKey);
}

void UIResourceConverterField::Reflect(engine::TypeBuilder<UIResourceConverterField>& t) {
    // The owner, conversion type, state and slider values are left out, as Init and the refreshes
    // set them at run time.
    t.Field("_resultName", &UIResourceConverterField::_resultName)
        .Field("_inputCell", &UIResourceConverterField::_inputCell)
        .Field("_resultCell", &UIResourceConverterField::_resultCell)
        .Field("_cellsHolder", &UIResourceConverterField::_cellsHolder)
        .Field("_nameHolder", &UIResourceConverterField::_nameHolder)
        .Field("_bg", &UIResourceConverterField::_bg)
        .Field("_slider", &UIResourceConverterField::_slider)
        .Field("_buttonGraphicSwapper", &UIResourceConverterField::_buttonGraphicSwapper)
        .Field("_notEnoughText", &UIResourceConverterField::_notEnoughText)
        .Field("_craftButtonText", &UIResourceConverterField::_craftButtonText)
        .Field("_timerLabel", &UIResourceConverterField::_timerLabel)
        .Field("_timerFill", &UIResourceConverterField::_timerFill)
        .Field("_instantSkipButton", &UIResourceConverterField::_instantSkipButton)
        .Field("_stateDefault", &UIResourceConverterField::_stateDefault)
        .Field("_stateProgress", &UIResourceConverterField::_stateProgress)
        .Field("_stateClaim", &UIResourceConverterField::_stateClaim)
        .Field("_stateLocked", &UIResourceConverterField::_stateLocked)
        .Field("_craftButton", &UIResourceConverterField::_craftButton)
        .Field("_claimCellHolder", &UIResourceConverterField::_claimCellHolder)
        .Method("OnCraft", &UIResourceConverterField::OnCraft)
        .Method("OnClaim", &UIResourceConverterField::OnClaim)
        .Method("OnInstantSkip", &UIResourceConverterField::OnInstantSkip)
        .Method("OnSliderValueChanged", &UIResourceConverterField::OnSliderValueChanged);
}

}  // namespace vexa
