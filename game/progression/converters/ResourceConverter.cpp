/*
 * Runs timed conversions of one currency into another. The save keeps a start stamp and a batch
 * count for each; progress, end and result are computed from these, the authored data and the
 * clock, so time spent with the game closed counts. StartConversion takes the price and stamps the
 * record, Update moves finished conversions from the in-progress list to the claimable one, and
 * ClaimConversion resets the record and pays out. Start rebuilds both lists from the record, and
 * the lists decide the announced state and the status bubble.
 */
#include "game/progression/converters/ResourceConverter.h"

#include <algorithm>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Saturating.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/Utils.h"
#include "game/actors/player/Player.h"
#include "game/core/config/ConfigLookup.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/save/ConvertersSave.h"
#include "game/core/services/The.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "game/progression/converters/UIResourceConverter.h"
#include "game/progression/converters/UIResourceConverterStatusDisplay.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<ResourceConverter> registrar("ResourceConverter");
const engine::ProcessReset reset{[] { ResourceConverter::ResetForTests(); }};
// Stamps come from a stored text and the clock from the device; neither is trusted not to overflow.
using engine::Saturating;
}  // namespace

engine::Event<ResourceConverter*, ResourceConverter::ConversionResult> ResourceConverter::ConversionStarted;
engine::Event<ResourceConverter*, ResourceConverter::ConversionResult> ResourceConverter::ConversionFinished;

// Without a timestamp the clock reads 0, which lies before any start stamp, so a started
// conversion counts no elapsed time.
std::int64_t ResourceConverter::Now() {
    return The::TryLocalTimestamp().value_or(0);
}

ConverterSave* ResourceConverter::Record() const {
    auto* record = vexa::Save::Instance().GetData<ConvertersSave>();
    return record != nullptr ? &record->GetConverterSave(_type) : nullptr;
}

// The converter's own data is checked first, so a currency it does not make never reaches the save
// record. The pointer leads into that record: a write through it changes what SaveData stores.
ConversionState* ResourceConverter::StateOf(CurrencyType type) const {
    if (GetConversionData(type) == nullptr) return nullptr;
    ConverterSave* record = Record();
    return record != nullptr ? &record->GetConversionSateSave(type) : nullptr;
}

const std::vector<ConverterData::Conversion>& ResourceConverter::GetConversionDatas() const {
    // Static, so the returned reference stays valid after the call and callers can loop without a
    // null check.
    static const std::vector<ConverterData::Conversion> none;
    const ConverterData* data = _converterData.Get();
    return data != nullptr ? data->Conversions() : none;
}

// The first match wins, so two conversions of one converter must not share a result currency. The
// pointer leads into the asset's vector and holds only until that vector changes.
const ConverterData::Conversion* ResourceConverter::GetConversionData(CurrencyType type) const {
    for (const ConverterData::Conversion& conversion : GetConversionDatas()) {
        if (conversion.result.type == type) return &conversion;
    }
    return nullptr;
}

bool ResourceConverter::CanConvertToResource(CurrencyType type) const {
    return GetConversionData(type) != nullptr;
}

bool ResourceConverter::IsConversionStarted(CurrencyType type) const {
    return GetConversionStartTimestamp(type) > 0;
}

std::int64_t ResourceConverter::GetConversionStartTimestamp(CurrencyType type) const {
    const ConversionState* state = StateOf(type);
    return state != nullptr ? state->timestamp : 0;
}

int ResourceConverter::GetConversionMultiplier(CurrencyType type) const {
    const ConversionState* state = StateOf(type);
    return state != nullptr ? state->multiplier : 1;
}

// The rounded time of one batch is multiplied, not the total: 3 batches of 19 seconds take 57. It
// is worked out at each call, so a new remote multiplier also moves the end of a running
// conversion.
std::int64_t ResourceConverter::GetConversionDuration(CurrencyType type) const {
    const ConverterData::Conversion* conversion = GetConversionData(type);
    if (conversion == nullptr) return 0;
    return Saturating::Multiply<std::int64_t>(conversion->Duration(), GetConversionMultiplier(type));
}

std::int64_t ResourceConverter::GetSecondsElapsed(CurrencyType type) const {
    if (!IsConversionStarted(type)) return 0;
    // A clock set back before the start counts as no time at all: the conversion waits for the clock to come back
    // instead of running backwards.
    return std::max<std::int64_t>(0, Saturating::Subtract(Now(), GetConversionStartTimestamp(type)));
}

// Turns negative once overdue: 57 seconds of duration with 60 elapsed gives -3. A conversion that
// was not started gives its full duration, so callers need IsConversionStarted to tell the two
// apart.
std::int64_t ResourceConverter::GetSecondsRemaining(CurrencyType type) const {
    return Saturating::Subtract(GetConversionDuration(type), GetSecondsElapsed(type));
}

// Without a start the stamp is 0 and this returns the bare duration, which is not a point in time.
std::int64_t ResourceConverter::GetConversionEndTimestamp(CurrencyType type) const {
    return Saturating::Add(GetConversionStartTimestamp(type), GetConversionDuration(type));
}

bool ResourceConverter::HasConversionFinished(CurrencyType type) const {
    return IsConversionStarted(type) && GetSecondsRemaining(type) <= 0;
}

float ResourceConverter::GetProgress(CurrencyType type) const {
    if (!IsConversionStarted(type)) return 0.0f;
    const std::int64_t duration = GetConversionDuration(type);
    // A started conversion without length counts as done, in line with HasConversionFinished, and
    // a zero range stays out of the interpolation.
    if (duration <= 0) return 1.0f;
    return std::clamp(Utils::InverseLerpLong(0, duration, GetSecondsElapsed(type)), 0.0f, 1.0f);
}

// The batch count comes from the record, so this has to be asked before ClaimConversion resets it;
// afterwards it gives no result.
std::optional<ResourceConverter::ConversionResult> ResourceConverter::GetConversionResult(CurrencyType type) const {
    const ConverterData::Conversion* conversion = GetConversionData(type);
    if (conversion == nullptr || !IsConversionStarted(type)) return std::nullopt;
    return ConversionResult{type, Saturating::Multiply<int>(GetConversionMultiplier(type), conversion->result.amount)};
}

// Every refusal comes before the first write, so a false return leaves wallet and record as they
// were. After that the order matters: record and wallet change, the save is stored, and only then
// do listeners run.
bool ResourceConverter::StartConversion(CurrencyType type, int multiplier) {
    const ConverterData::Conversion* conversion = GetConversionData(type);
    ConversionState* state = StateOf(type);
    if (conversion == nullptr || state == nullptr || conversion->Locked() || multiplier < 1) return false;
    // A second start would take the input again and write over the first one's result.
    if (state->timestamp > 0) return false;
    const CurrencyType input = conversion->input.type;
    // Three batches at 10 each cost 30, so a wallet holding 29 is refused. A product too large for
    // int stops at the limit instead of wrapping round to a small price that could be paid.
    const int price = Saturating::Multiply<int>(multiplier, conversion->input.amount);
    if (price < 0 || Currencies::Get(input) < price) return false;

    state->multiplier = multiplier;
    // A stamp of 0 or below reads as "not started": a clock at or before 1970 must not lose the input paid for it.
    state->timestamp = std::max<std::int64_t>(Now(), 1);
    Currencies::ModifyCurrency(input, -price, false);
    // The wallet's text is set by now; the start goes beside it, so no flush can hold one without the other.
    vexa::Save::Instance().SaveData<ConvertersSave>();
    AnalyticsEvents::LogCurrencyModified(input, -price, "converter_" + ConfigLookup::EnumName(type));
    Currencies::CurrencyModified.Raise(input, -price);
    // Listed before RefreshState, which reads the list to arrive at Progress.
    _conversionsInProgress.push_back(type);
    if (std::optional<ConversionResult> result = GetConversionResult(type)) ConversionStarted.Raise(this, *result);
    RefreshState();
    return true;
}

// Goes by the clock and the record, not by the claimable list, so a conversion can be claimed as
// soon as its time is up, even before Update has moved it.
bool ResourceConverter::ClaimConversion(CurrencyType type, const engine::Vector3& resourceFlyPos) {
    const ConverterData::Conversion* conversion = GetConversionData(type);
    ConversionState* state = StateOf(type);
    if (conversion == nullptr || state == nullptr || !HasConversionFinished(type)) return false;
    // Worked out before the reset below, which drops the batch count: 3 batches of 5 pay 15.
    const int amount = Saturating::Multiply<int>(state->multiplier, conversion->result.amount);
    const CurrencyType input = conversion->input.type;

    *state = ConversionState{};
    Currencies::ModifyCurrency(type, amount, false);
    // The payout and the reset conversion reach the store together: a kill after the claim never pays it again.
    vexa::Save::Instance().SaveData<ConvertersSave>();
    // The type is taken out of both lists, because a claim that comes ahead of Update still finds
    // it in progress.
    std::erase(_claimableConversions, type);
    std::erase(_conversionsInProgress, type);
    AnalyticsEvents::LogCurrencyModified(type, amount, "converted_from_" + ConfigLookup::EnumName(input));
    Currencies::CurrencyModified.Raise(type, amount);
    GameUtils::SpawnUICurrency(type, resourceFlyPos, amount, {}, false);
    RefreshState();
    return true;
}

// Shortens the wait by moving the start back, so elapsed time, progress and end all follow without
// a stored discount. The lists are not touched: if the conversion is now over, the next Update
// finds it and raises ConversionFinished.
void ResourceConverter::BoostConversionTimer(CurrencyType type, std::int64_t seconds) {
    ConversionState* state = StateOf(type);
    if (state == nullptr || state->timestamp <= 0 || seconds <= 0) return;
    // Moving a start the clock has not reached yet back would not bring the end any nearer.
    const std::int64_t from = std::min(state->timestamp, std::max<std::int64_t>(Now(), 1));
    // Never back to 0 or below, which reads as "not started" and would lose both the input and the result.
    state->timestamp = std::max<std::int64_t>(Saturating::Subtract(from, seconds), 1);
    // Stored at once: a skip bought with gems is paid from a wallet that is stored at once.
    vexa::Save::Instance().SaveData<ConvertersSave>();
}

void ResourceConverter::RefreshStatusBubble() {
    if (UIResourceConverterStatusDisplay* bubble = _statusUi.Get()) {
        const bool show = !_inUse && (!_conversionsInProgress.empty() || !_claimableConversions.empty());
        // Toggled only on a real difference, since this runs on every refresh and the bubble may
        // already be as wanted.
        if (show != bubble->IsShown()) bubble->ToggleShow(show);
    }
}

void ResourceConverter::RefreshState() {
    RefreshStatusBubble();
    // Running work outranks waiting results: with one conversion in progress and another claimable
    // the state is Progress, and Complete comes only when nothing runs.
    const State state = !_conversionsInProgress.empty()  ? State::Progress
                        : !_claimableConversions.empty() ? State::Complete
                                                         : State::Idle;
    if (state == _state) return;
    // Set before the event, so a listener that starts or claims a conversion, and so comes back
    // into RefreshState, is compared with the new state.
    _state = state;
    ConversionStateChanged.Raise(state);
}

void ResourceConverter::CheckFinishedConversions() {
    // Walks from the end, so erasing entry i does not shift the entries still to be visited.
    // Listeners can shrink the list as well: if it held 3, entry 2 finished and its listener
    // emptied the rest, index 1 is past the end and is skipped.
    for (size_t i = _conversionsInProgress.size(); i-- > 0;) {
        if (i >= _conversionsInProgress.size()) continue;  // a listener claimed some
        const CurrencyType type = _conversionsInProgress[i];
        if (!HasConversionFinished(type)) continue;
        _conversionsInProgress.erase(_conversionsInProgress.begin() + static_cast<std::ptrdiff_t>(i));
        _claimableConversions.push_back(type);
        // Raised after the type has changed lists, so a listener may claim it right here; the
        // claim then removes it from the claimable list.
        if (std::optional<ConversionResult> result = GetConversionResult(type)) ConversionFinished.Raise(this, *result);
        RefreshState();
    }
}

// _inUse has to be set before the bubble is refreshed, which reads it: the bubble is hidden while
// the panel is in use and may return afterwards.
void ResourceConverter::ToggleInUse(bool value) {
    _inUse = value;
    if (UIResourceConverter* panel = _converterUi.Get()) panel->ToggleShow(value);
    RefreshStatusBubble();
}

engine::Vector3 ResourceConverter::UiPosition() const {
    return transform().position() + _uiOffset;
}

engine::Vector3 ResourceConverter::StatusUiPosition() const {
    return transform().position() + _statusUiOffset;
}

void ResourceConverter::Awake() {
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance()) registry->Register<IResourceConverter>(this);
    // Each converter hands over the same static function, which walks the registry for all of
    // them, so it does not matter which one does so last.
    VexaNotifications::SetConvertersSource(&ResourceConverter::NotificationsSource);
}

// Builds a fresh snapshot at each call, empty when there is no registry. Locked and unstarted
// conversions are listed too, and an unstarted one carries its full duration as remaining seconds,
// so that number means something only together with the started flag.
std::vector<VexaNotifications::Converter> ResourceConverter::NotificationsSource() {
    std::vector<VexaNotifications::Converter> out;
    WorldObjectRegistry* registry = WorldObjectRegistry::Instance();
    if (registry == nullptr) return out;
    GameResources* resources = The::TryResources();
    const LootDatabase* loot = resources != nullptr ? resources->LootDatabase() : nullptr;
    for (const ResourceConverter* converter : registry->GetAs<IResourceConverter, ResourceConverter>(false)) {
        VexaNotifications::Converter entry;
        entry.activeInScene = converter->sceneObject().activeInHierarchy();
        for (const ConverterData::Conversion& conversion : converter->GetConversionDatas()) {
            const CurrencyType type = conversion.result.type;
            entry.conversions.push_back({conversion.Locked(), converter->IsConversionStarted(type),
                                         converter->HasConversionFinished(type),
                                         loot != nullptr ? loot->GetResourceName(type) : ConfigLookup::EnumName(type),
                                         converter->GetSecondsRemaining(type)});
        }
        out.push_back(std::move(entry));
    }
    return out;
}

void ResourceConverter::OnDestroy() {
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance()) registry->Unregister<IResourceConverter>(this);
    // The panel and the bubble were made under the UI manager's transform, not under this
    // converter, so they would outlive it if they were not destroyed here.
    if (UIResourceConverter* panel = _converterUi.Get()) engine::Object::Destroy(&panel->sceneObject());
    if (UIResourceConverterStatusDisplay* bubble = _statusUi.Get()) engine::Object::Destroy(&bubble->sceneObject());
}

// The views are made first, because ToggleInUse and RefreshState below act on them. Without a UI
// manager or a template the conversions still run, as each use of a view checks its reference.
void ResourceConverter::Start() {
    UIManager* ui = The::TryUIManager();
    const engine::Template* original = _uiTemplate.Get();
    if (ui != nullptr && original != nullptr) {
        if (engine::SceneObject* panel = engine::Instantiate(*original, &ui->transform())) {
            _converterUi = panel->GetComponent<UIResourceConverter>();
            if (UIResourceConverter* view = _converterUi.Get()) view->Init(this);
        }
    }
    if (const engine::Template* bubble = _statusUiTemplate.Get(); ui != nullptr && bubble != nullptr) {
        if (engine::SceneObject* made = engine::Instantiate(*bubble, &ui->transform())) {
            _statusUi = made->GetComponent<UIResourceConverterStatusDisplay>();
            if (UIResourceConverterStatusDisplay* view = _statusUi.Get()) view->Init(this);
        }
    }
    // The lists are only a view of the save record, so they are emptied and filled again rather
    // than added to; otherwise a type could be listed twice.
    _conversionsInProgress.clear();
    _claimableConversions.clear();
    // Locked conversions are left as their record holds them: they are picked up at a start after they unlock.
    for (const ConverterData::Conversion& conversion : GetConversionDatas()) {
        if (conversion.Locked()) continue;
        const CurrencyType type = conversion.result.type;
        // Tested first, because a finished conversion also counts as started. One that ended while
        // the game was closed becomes claimable here directly, without a ConversionFinished event.
        if (HasConversionFinished(type)) {
            _claimableConversions.push_back(type);
        } else if (IsConversionStarted(type)) {
            _conversionsInProgress.push_back(type);
        }
    }
    ToggleInUse(false);
    // Runs once the lists are complete, so listeners hear one state for the whole converter and
    // not one for each entry.
    RefreshState();
}

void ResourceConverter::Update() {
    CheckFinishedConversions();
}

void ResourceConverter::OnTriggerEnter(engine::Collider& other) {
    // Colliders without a Player component neither open nor close the panel.
    if (other.GetComponent<Player>() != nullptr) ToggleInUse(true);
}

void ResourceConverter::OnTriggerExit(engine::Collider& other) {
    if (other.GetComponent<Player>() != nullptr) ToggleInUse(false);
}

// Both events are static and shared by all converters, so handlers left from one run would still
// be called in the next.
void ResourceConverter::ResetForTests() {
    ConversionStarted.Clear();
    ConversionFinished.Clear();
}

// Only authored fields are listed; the two lists are left out because Start rebuilds them.
void ResourceConverter::Reflect(engine::TypeBuilder<ResourceConverter>& t) {
    t.Field("_type", &ResourceConverter::_type)
        .Field("_icon", &ResourceConverter::_icon)
        .Field("_name", &ResourceConverter::_name)
        .Field("_uiTemplate", &ResourceConverter::_uiTemplate)
        .Field("_statusUiTemplate", &ResourceConverter::_statusUiTemplate)
        .Field("_converterData", &ResourceConverter::_converterData)
        .Field("_uiOffset", &ResourceConverter::_uiOffset)
        .Field("_statusUiOffset", &ResourceConverter::_statusUiOffset);
}

}  // namespace vexa
