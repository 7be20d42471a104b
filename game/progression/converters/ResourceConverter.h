// A building of the base that turns one currency into another over real time: the conversions of its data, each run
// at most once at a time for a chosen number of batches, paid when started and paid out when claimed. Its record
// keeps the running ones across restarts; the start and the finish are announced to the whole game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/config/SpriteDatabase.h"
#include "game/core/energy/VexaNotifications.h"
#include "game/core/types/ConverterType.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/world/IResourceConverter.h"
#include "game/progression/converters/ConverterData.h"

namespace engine {
class Collider;
class Template;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace vexa {

class ConverterSave;
struct ConversionState;
class UIResourceConverter;
class UIResourceConverterStatusDisplay;

class ResourceConverter : public engine::Component, public IResourceConverter {
public:
    enum class State { Unset = 0, Idle = 1, Progress = 2, Complete = 3 };

    // What a conversion pays: its result currency and the batches times the result of one.
    struct ConversionResult {
        CurrencyType type = CurrencyType::Meat;
        int amount = 0;
        bool operator==(const ConversionResult&) const = default;
    };

    // A conversion started (its input is paid) and one whose timer passed while the game ran. One that finished
    // while the game was closed is claimable from the first frame and is not announced.
    static engine::Event<ResourceConverter*, ConversionResult> ConversionStarted;
    static engine::Event<ResourceConverter*, ConversionResult> ConversionFinished;

    // The summary of its conversions changed (the first refresh always raises it).
    engine::Event<State> ConversionStateChanged;

    // Starts the conversion to `type` for `multiplier` batches and takes their input from the wallet. Refused (false)
    // for a conversion it does not offer, one that is locked or already started, fewer than one batch, or an input
    // the wallet does not hold.
    bool StartConversion(CurrencyType type, int multiplier);
    // Pays out a finished conversion, flying the currency from `resourceFlyPos` (an interface point), and sets it
    // back to not started. Refused (false) unless its timer has passed: a claim pays once.
    bool ClaimConversion(CurrencyType type, const engine::Vector3& resourceFlyPos);
    // Moves the start back by `seconds` (the instant skip passes the remaining seconds). A start the clock stands
    // before counts from now.
    void BoostConversionTimer(CurrencyType type, std::int64_t seconds);

    bool IsConversionStarted(CurrencyType type) const;
    bool HasConversionFinished(CurrencyType type) const;
    // The duration of a batch times the saved batches; 0 for a conversion it does not offer.
    std::int64_t GetConversionDuration(CurrencyType type) const;
    std::int64_t GetConversionEndTimestamp(CurrencyType type) const;
    // Never more than the duration (a clock set back before the start counts no time); negative once passed.
    std::int64_t GetSecondsRemaining(CurrencyType type) const;
    // Seconds since the start, never below 0.
    std::int64_t GetSecondsElapsed(CurrencyType type) const;
    // 0..1; 1 for a started conversion of duration 0.
    float GetProgress(CurrencyType type) const;
    int GetConversionMultiplier(CurrencyType type) const;
    std::int64_t GetConversionStartTimestamp(CurrencyType type) const;
    std::optional<ConversionResult> GetConversionResult(CurrencyType type) const;
    const ConverterData::Conversion* GetConversionData(CurrencyType type) const;
    const std::vector<ConverterData::Conversion>& GetConversionDatas() const;
    bool CanConvertToResource(CurrencyType type) const override;
    bool AnyConversionInProgress() const { return !_conversionsInProgress.empty(); }
    bool AnyConversionClaimable() const { return !_claimableConversions.empty(); }
    const std::vector<CurrencyType>& ConversionsInProgress() const { return _conversionsInProgress; }
    const std::vector<CurrencyType>& ClaimableConversions() const { return _claimableConversions; }

    // Opens (the player stands at it) or closes its panel.
    void ToggleInUse(bool value);
    bool InUse() const { return _inUse; }

    State CurrentState() const { return _state; }
    ConverterType Type() const { return _type; }
    const SpriteRef& Icon() const { return _icon; }
    const std::string& Name() const { return _name; }
    engine::Vector3 UiPosition() const;
    engine::Vector3 StatusUiPosition() const;
    UIResourceConverter* ConverterUi() const { return _converterUi.Get(); }
    UIResourceConverterStatusDisplay* StatusUi() const { return _statusUi.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // What the reminders of running conversions read: every converter of the world registry with its conversions.
    static std::vector<VexaNotifications::Converter> NotificationsSource();

    static void ResetForTests();
    static void Reflect(engine::TypeBuilder<ResourceConverter>& t);

private:
    // This converter's entry of the converters record, looked up anew so a reloaded store is followed; null before
    // the store exists.
    ConverterSave* Record() const;
    // The saved state of a conversion it offers (made in the record on first use); null for any other currency.
    ConversionState* StateOf(CurrencyType type) const;
    void RefreshState();
    void CheckFinishedConversions();
    // The bubble shows while the panel is closed and something runs or waits.
    void RefreshStatusBubble();
    static std::int64_t Now();

    ConverterType _type = ConverterType::FoodConverter;
    SpriteRef _icon;
    std::string _name;
    engine::Ref<engine::Template> _uiTemplate;
    engine::Ref<engine::Template> _statusUiTemplate;
    engine::Ref<ConverterData> _converterData;
    engine::Vector3 _uiOffset{0.0f};
    engine::Vector3 _statusUiOffset{0.0f};

    engine::Ref<UIResourceConverter> _converterUi;
    engine::Ref<UIResourceConverterStatusDisplay> _statusUi;
    State _state = State::Unset;
    bool _inUse = false;
    std::vector<CurrencyType> _conversionsInProgress;
    std::vector<CurrencyType> _claimableConversions;
};

}  // namespace vexa
