#include "game/progression/converters/UIResourceConverterField.h"

#include <chrono>

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "framework/utils/Utils.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/services/The.h"
#include "game/core/ui/FloatingUITextManager.h"
#include "game/progression/converters/IConverterOffers.h"
#include "game/progression/converters/ResourceConverter.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIResourceConverterField> registrar("UIResourceConverterField");

constexpr float kNotEnoughDistance = 150.0f;
constexpr float kNotEnoughSeconds = 1.0f;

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
    const ConverterData::Conversion* conversion = owner != nullptr ? owner->GetConversionData(conversionType) : nullptr;
    if (conversion != nullptr) {
        if (engine::Text* name = _resultName.Get()) name->SetText(ResourceName(conversionType));
        if (engine::Text* label = _craftButtonText.Get())
            label->SetText(conversion->input.type == CurrencyType::Seeds ? "GROW" : "CRAFT");
    }
    Refresh();
}

std::int64_t UIResourceConverterField::TimeRemaining() const {
    const ResourceConverter* owner = _owner.Get();
    return owner != nullptr ? owner->GetSecondsRemaining(_conversionType) : 0;
}

void UIResourceConverterField::Refresh() {
    const ResourceConverter* owner = _owner.Get();
    const ConverterData::Conversion* conversion =
        owner != nullptr ? owner->GetConversionData(_conversionType) : nullptr;
    if (!_initialized || conversion == nullptr) return;
    if (conversion->Locked()) {
        SetState(State::Locked);
    } else if (!owner->IsConversionStarted(_conversionType)) {
        SetState(State::Default);
    } else {
        SetState(owner->HasConversionFinished(_conversionType) ? State::Claim : State::Progress);
    }
}

void UIResourceConverterField::SetState(State state) {
    _state = state;
    Show(_stateDefault, state == State::Default);
    Show(_stateProgress, state == State::Progress);
    Show(_stateClaim, state == State::Claim);
    Show(_stateLocked, state == State::Locked);
    if (state == State::Default) {
        const ResourceConverter* owner = _owner.Get();
        const ConverterData::Conversion* conversion = owner->GetConversionData(_conversionType);
        const int batches =
            conversion->input.amount > 0 ? Currencies::Get(conversion->input.type) / conversion->input.amount : 0;
        // What the batch slider opens at: half of what the wallet covers, rounded up.
        _conversionMultiplier = std::max(1, (batches + 1) / 2);
    }
    if (state == State::Progress) Update();
}

void UIResourceConverterField::Update() {
    if (_state != State::Progress) return;
    const ResourceConverter* owner = _owner.Get();
    if (owner == nullptr) return;
    if (owner->HasConversionFinished(_conversionType)) {
        Refresh();
        return;
    }
    if (engine::Text* label = _timerLabel.Get())
        label->SetText(Utils::TimespanToString(std::chrono::seconds(TimeRemaining()), true, 2, false));
}

void UIResourceConverterField::OnCraft() {
    ResourceConverter* owner = _owner.Get();
    const ConverterData::Conversion* conversion =
        owner != nullptr ? owner->GetConversionData(_conversionType) : nullptr;
    if (conversion == nullptr || _state != State::Default) return;
    if (Currencies::Get(conversion->input.type) >= conversion->input.amount) {
        owner->StartConversion(_conversionType, _conversionMultiplier);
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
    owner->ClaimConversion(_conversionType,
                           holder != nullptr ? holder->transform().position() : transform().position());
    Refresh();
}

void UIResourceConverterField::OnInstantSkip() {
    ResourceConverter* owner = _owner.Get();
    if (owner == nullptr || _state != State::Progress) return;
    // The game's interface sells the time (gems or a rewarded ad); without that offer the row finishes at once.
    if (IConverterOffers* offer = IConverterOffers::Find()) {
        offer->OfferSkip(*owner, _conversionType);
        return;
    }
    owner->BoostConversionTimer(_conversionType, TimeRemaining());
    Refresh();
}

void UIResourceConverterField::OnEnable() {
    _currencyModified = Currencies::CurrencyModified.Subscribe([this](CurrencyType, int) { Refresh(); });
    Refresh();
}

void UIResourceConverterField::OnDisable() {
    _currencyModified.Reset();
}

void UIResourceConverterField::Reflect(engine::TypeBuilder<UIResourceConverterField>& t) {
    t.Field("_resultName", &UIResourceConverterField::_resultName)
        .Field("_craftButtonText", &UIResourceConverterField::_craftButtonText)
        .Field("_timerLabel", &UIResourceConverterField::_timerLabel)
        .Field("_stateDefault", &UIResourceConverterField::_stateDefault)
        .Field("_stateProgress", &UIResourceConverterField::_stateProgress)
        .Field("_stateClaim", &UIResourceConverterField::_stateClaim)
        .Field("_stateLocked", &UIResourceConverterField::_stateLocked)
        .Field("_craftButton", &UIResourceConverterField::_craftButton)
        .Field("_claimCellHolder", &UIResourceConverterField::_claimCellHolder)
        .Method("OnCraft", &UIResourceConverterField::OnCraft)
        .Method("OnClaim", &UIResourceConverterField::OnClaim)
        .Method("OnInstantSkip", &UIResourceConverterField::OnInstantSkip);
}

}  // namespace vexa
