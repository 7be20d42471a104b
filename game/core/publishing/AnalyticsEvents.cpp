/*
 * Turns calls from the game into named SDK events, with payloads that are mainly JSON objects
 * built by `ContextJson`. Currency movements take a longer path: `LogCurrencyModified` merges them
 * into a batch, `GameUpdate` counts its timer down and `SendBatch` empties it, while the other log
 * calls send at once. The batch, its timer and the two source callbacks sit in one static state,
 * so the static calls work without an instance, but the timer runs only while an instance is
 * updated. Several log calls also raise a static event that listeners can follow.
 */
#include "game/core/publishing/AnalyticsEvents.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "backend/session/ISessionHandler.h"
#include "engine/core/ProcessState.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/save/Save.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/SkinSave.h"
#include "game/core/types/PlayerStat.h"
#include "game/core/utils/GameUtils.h"
#include "publishing/Korvel.h"

namespace vexa {

namespace {

struct AnalyticsState {
    // In the order the entries opened, so a send is in a known order.
    std::vector<ResourceMovementData> batch;
    // In seconds. It counts down only while the batch holds something, and each movement other
    // than zero sets it back to the full interval.
    float timeLeftToSendBatched = 0.0f;
    // Either source may be unset; the location is then empty and there is no active hunt.
    std::function<std::string()> locationSource;
    std::function<const vexa::HuntType*()> activeHuntSource;
};

// Built on first use, so it is ready for a caller that runs during static initialization, whatever
// the order of the translation units.
AnalyticsState& S() {
    static AnalyticsState s;
    return s;
}

const engine::ProcessReset reset{[] { AnalyticsEvents::ResetForTests(); }};

// Dumping a JSON string adds the surrounding quotes and the escapes. The `replace` handler puts a
// replacement character where the text is not valid UTF-8; the default handler would throw there.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The match is exact and case-sensitive. An empty or different name becomes `Unset`, which
// `DeathArea` reports as "unknown_location".
LocationType LocationFromName(const std::string& name) {
    if (name == "Base") return LocationType::Base;
    if (name == "Hunt") return LocationType::Hunt;
    if (name == "Raid") return LocationType::Raid;
    return LocationType::Unset;
}

std::string CurrentLocation() {
    return S().locationSource ? S().locationSource() : std::string();
}

// The stats in the hunt events' keys and order.
AnalyticsEvents::ContextJson& AddPlayerPowers(AnalyticsEvents::ContextJson& json) {
    // The "runetechPower" key carries the `AiPower` stat; the player-state event names that same
    // stat by its enum member instead. The builder comes back by reference, so a caller can go on
    // chaining members.
    return json.Add(AnalyticsEvents::Evolution, GameUtils::GetPlayerStatValue(PlayerStat::Evolution))
        .Add(AnalyticsEvents::BreakPower, GameUtils::GetPlayerStatValue(PlayerStat::BreakPower))
        .Add(AnalyticsEvents::GearPower, GameUtils::GetPlayerStatValue(PlayerStat::GearPower))
        .Add(AnalyticsEvents::SquadPower, GameUtils::GetPlayerStatValue(PlayerStat::SquadPower))
        .Add(AnalyticsEvents::RunetechPower, GameUtils::GetPlayerStatValue(PlayerStat::AiPower));
}

// Shared by the started and finished events, so the two keep the same keys.
void SendUpgrade(const char* event, const std::string& name, int levelBefore, int levelAfter) {
    Korvel::SendEvent(event, AnalyticsEvents::ContextJson()
                                 .Add(AnalyticsEvents::Object, name)
                                 .Add(AnalyticsEvents::PrevLevel, levelBefore)
                                 .Add(AnalyticsEvents::NewLevel, levelAfter)
                                 .ToString());
}

}  // namespace

// ---- ContextJson ------------------------------------------------------------------------------------------------

AnalyticsEvents::ContextJson& AnalyticsEvents::ContextJson::Add(const std::string& str) {
    // Empty text means no member has been added yet, so the first one opens the object: "a":1 and
    // then "b":2 give {"a":1,"b":2 until `ToString` closes it. All members have to be added before
    // that call.
    _result += _result.empty() ? "{" : ",";
    _result += str;
    return *this;
}

AnalyticsEvents::ContextJson& AnalyticsEvents::ContextJson::Add(const std::string& key, const std::string& value) {
    return Add(Quoted(key) + ":" + Quoted(value));
}

AnalyticsEvents::ContextJson& AnalyticsEvents::ContextJson::Add(const std::string& key, int value) {
    return Add(Quoted(key) + ":" + std::to_string(value));
}

AnalyticsEvents::ContextJson& AnalyticsEvents::ContextJson::Add(const std::string& key, float value) {
    // The shortest text that reads back as the same float, whatever the locale; JSON has no infinity or NaN.
    if (!std::isfinite(value)) return Add(Quoted(key) + ":null");
    char text[32];
    // 32 characters are ample for the shortest form of a float. `to_chars` writes no terminating
    // zero, so the string has to be cut at `written.ptr`.
    const auto written = std::to_chars(text, text + sizeof text, value);
    return Add(Quoted(key) + ":" + std::string(text, written.ptr));
}

AnalyticsEvents::ContextJson& AnalyticsEvents::ContextJson::AddJson(const std::string& key,
                                                                    const std::string& jsonValue) {
    // Nothing is checked or escaped here, so the caller must pass complete JSON, such as the text
    // of another `ContextJson`.
    return Add(Quoted(key) + ":" + jsonValue);
}

std::string AnalyticsEvents::ContextJson::ToString() {
    // This path leaves the builder open, so members can still be added after an empty result.
    if (_result.empty()) return "{}";
    if (!_closed) {
        _result += "}";
        _closed = true;
    }
    return _result;
}

bool AnalyticsEvents::ContextJson::IsValidJson(const std::string& jsonString) {
    // With exceptions turned off, bad text gives a discarded value instead of a throw. Text such
    // as [1] parses but is refused, since the payload has to be an object.
    const nlohmann::json read = nlohmann::json::parse(jsonString, nullptr, false);
    return !read.is_discarded() && read.is_object();
}

// ---- AnalyticsEvents --------------------------------------------------------------------------------------------

engine::Event<> AnalyticsEvents::PlayerStateLogged;
engine::Event<int> AnalyticsEvents::LevelStartLogged;
engine::Event<int> AnalyticsEvents::LevelCompleteLogged;
engine::Event<CurrencyType, int, const std::string&> AnalyticsEvents::CurrencyModifiedLogged;
engine::Event<int, const std::string&> AnalyticsEvents::HardCurrencyModifiedLogged;
engine::Event<const std::string&> AnalyticsEvents::PlayerDeathLogged;
engine::Event<const std::string&, int, int> AnalyticsEvents::UpgradeStartedLogged;
engine::Event<const std::string&, int, int> AnalyticsEvents::UpgradeFinishedLogged;

AnalyticsEvents::AnalyticsEvents() {
    S().timeLeftToSendBatched = BatchSendInterval();
}

AnalyticsEvents::~AnalyticsEvents() {
    if (!S().batch.empty()) SendBatch();
}

void AnalyticsEvents::SetLocationSource(std::function<std::string()> source) {
    S().locationSource = std::move(source);
}

void AnalyticsEvents::SetActiveHuntSource(std::function<const vexa::HuntType*()> source) {
    S().activeHuntSource = std::move(source);
}

float AnalyticsEvents::BatchSendInterval() {
    // Asked for anew at each restart of the timer, so a changed setting takes hold from the next
    // restart and not midway through a countdown.
    return static_cast<float>(Remote::BatchedAnalyticsSendInterval());
}

void AnalyticsEvents::GameUpdate(float deltaTime) {
    AnalyticsState& s = S();
    if (s.batch.empty()) return;
    s.timeLeftToSendBatched -= deltaTime;
    if (s.timeLeftToSendBatched <= 0.0f) SendBatch();
}

void AnalyticsEvents::LogCurrencyModified(CurrencyType type, int amount, const std::string& source) {
    // Raised for a zero amount too, so listeners see each call, while only a real movement reaches
    // the batch.
    CurrencyModifiedLogged.Raise(type, amount, source);
    if (amount == 0) return;
    AnalyticsState& s = S();
    // The total is read at this call, not when the batch goes out.
    ResourceMovementData movement(type, amount, source, CurrentLocation(), Currencies::Get(type));
    // The equality of `ResourceMovementData` decides what merges: an equal entry absorbs the
    // movement, otherwise a new entry opens at the end.
    const auto open = std::find(s.batch.begin(), s.batch.end(), movement);
    if (open != s.batch.end()) {
        open->Add(movement);
    } else {
        s.batch.push_back(std::move(movement));
    }
    // Quiet, not age, ends a batch: with an interval of 10 s, movements at 0 s and 8 s go out
    // together at about 18 s.
    s.timeLeftToSendBatched = BatchSendInterval();
}

void AnalyticsEvents::LogHardCurrencyModified(int amount, const std::string& source) {
    HardCurrencyModifiedLogged.Raise(amount, source);
    if (amount == 0) return;
    // Gems skip the batch and go out at once. The total comes from `GetUnreserved`, while the
    // batched movements carry `Get`.
    const int total = Currencies::GetUnreserved(CurrencyType::Gem);
    if (amount > 0) {
        Korvel::HardIncome(amount, total, source);
    } else {
        // The spend as a positive count; the most negative int has no positive twin.
        Korvel::HardOutcome(amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -amount,
                            total, source);
    }
}

void AnalyticsEvents::ForceSendResourceAnalytics() {
    // The balances go out ahead of the movements, and the batch follows whatever its timer says.
    LogResourceState();
    SendBatch();
}

// Sends one event per merged entry. With an empty batch it sends nothing and just restarts the
// timer.
void AnalyticsEvents::SendBatch() {
    AnalyticsState& s = S();
    // Taken out first: an event that logs a movement opens the next batch rather than this one.
    std::vector<ResourceMovementData> sending;
    sending.swap(s.batch);
    s.timeLeftToSendBatched = BatchSendInterval();
    for (const ResourceMovementData& entry : sending) {
        // The direction travels as `movementType`, so the amount goes without its sign: -30 is
        // sent as 30. `std::abs` cannot represent the result for the lowest int, so that value is
        // held at the largest one.
        const int amount =
            entry.amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(entry.amount);
        Korvel::SendEvent(
            ResourceMovement,
            ContextJson()
                .Add(Area, entry.locationType)
                .Add(MovementType, entry.movementType == ResourceMovementType::Outcome ? "Outcome" : "Income")
                .Add(Resource, EnumName(typeid(CurrencyType), static_cast<int>(entry.currencyType)))
                .Add(Amount, amount)
                .Add(Total, entry.total)
                .Add(Source, entry.source)
                .ToString());
    }
}

void AnalyticsEvents::LogResourceState() {
    ContextJson json;
    // If the enum is not registered, the event still goes out, with "{}" as its payload.
    if (const engine::EnumInfo* info = engine::TypeRegistry::FindEnum(typeid(CurrencyType))) {
        for (const engine::EnumInfo::Member& member : info->members())
            json.Add(member.name, std::to_string(Currencies::Get(static_cast<CurrencyType>(member.value))));
    }
    Korvel::SendEvent(ResourceState, json.ToString());
}

void AnalyticsEvents::LogPlayerState() {
    PlayerStateLogged.Raise();
    SendPlayerStateEvent();
}

void AnalyticsEvents::SendPlayerStateEvent() {
    ContextJson json;
    for (PlayerStat stat : {PlayerStat::Evolution, PlayerStat::BreakPower, PlayerStat::GearPower,
                            PlayerStat::SquadPower, PlayerStat::AiPower})
        json.Add(EnumName(typeid(PlayerStat), static_cast<int>(stat)),
                 std::to_string(GameUtils::GetPlayerStatValue(stat)));
    std::string skins;
    const SkinSave* skinSave = Save::Instance().GetData<SkinSave>();
    if (const engine::EnumInfo* info = engine::TypeRegistry::FindEnum(typeid(SkinType))) {
        for (const engine::EnumInfo::Member& member : info->members()) {
            // Without a skin save only the default skin counts as unlocked.
            const bool unlocked = skinSave != nullptr ? skinSave->IsSkinUnlocked(static_cast<SkinType>(member.value))
                                                      : member.value == static_cast<int>(SkinType::Default);
            if (!unlocked) continue;
            if (!skins.empty()) skins += ",";
            // The skins go as enum numbers in one text, so values 0 and 3 give "0,3"; with none
            // unlocked the text is empty.
            skins += std::to_string(member.value);
        }
    }
    json.Add(UnlockedSkins, skins);
    Korvel::SendEvent(PlayerState, json.ToString());
}

void AnalyticsEvents::LogUpgradeStarted(const std::string& name, int levelBefore, int levelAfter) {
    UpgradeStartedLogged.Raise(name, levelBefore, levelAfter);
    SendUpgrade(UpgradeStarted, name, levelBefore, levelAfter);
}

void AnalyticsEvents::LogUpgradeFinished(const std::string& name, int levelBefore, int levelAfter) {
    UpgradeFinishedLogged.Raise(name, levelBefore, levelAfter);
    SendUpgrade(UpgradeFinished, name, levelBefore, levelAfter);
}

void AnalyticsEvents::LogHuntStarted(vexa::HuntType huntType) {
    ContextJson json;
    // Inside this class plain `HuntType` is the JSON key, so the enum has to be written
    // `vexa::HuntType`.
    json.Add(HuntType, EnumName(typeid(vexa::HuntType), static_cast<int>(huntType)));
    Korvel::SendEvent(HuntStarted, AddPlayerPowers(json).ToString());
}

void AnalyticsEvents::LogHuntFinished(vexa::HuntType huntType, bool completed,
                                      const std::map<CurrencyType, int>& collectedResources, int minionsDied) {
    ContextJson json;
    // Completion is sent as the number 1 or 0, not as a JSON true or false.
    json.Add(HuntType, EnumName(typeid(vexa::HuntType), static_cast<int>(huntType)))
        .Add(HuntCompleted, completed ? 1 : 0);
    // The resources nest as an object, which is why they go through `AddJson`; `Add` would quote
    // them into a text. An empty map nests as {}.
    AddPlayerPowers(json)
        .AddJson(CollectedResources, BuildJsonFromDictionary(collectedResources).ToString())
        .Add(MinionsDied, minionsDied);
    Korvel::SendEvent(HuntFinished, json.ToString());
}

std::string AnalyticsEvents::DeathArea(LocationType location, const vexa::HuntType* activeHunt, int raidIndex) {
    switch (location) {
        case LocationType::Base:
            return "main";
        case LocationType::Hunt:
            // A hunt death with no known hunt leaves the switch and is reported as
            // "unknown_location".
            if (activeHunt == nullptr) break;
            return "hunt_" + EnumName(typeid(vexa::HuntType), static_cast<int>(*activeHunt));
        case LocationType::Raid:
            return "raid_" + std::to_string(raidIndex);
        default:
            break;
    }
    return "unknown_location";
}

void AnalyticsEvents::LogPlayerDeath(const std::string& location) {
    // Only this overload raises the event; a call with a `LocationType` sends the death without
    // telling listeners.
    PlayerDeathLogged.Raise(location);
    LogPlayerDeath(LocationFromName(location));
}

void AnalyticsEvents::LogPlayerDeath(LocationType location) {
    // Without a progress save the raid index counts as 0, so a death in a raid is reported as
    // "raid_0".
    const GameProgressSave* progress = Save::Instance().GetData<GameProgressSave>();
    const vexa::HuntType* hunt = S().activeHuntSource ? S().activeHuntSource() : nullptr;
    Korvel::SendEvent(
        PlayerDied,
        ContextJson().Add(Area, DeathArea(location, hunt, progress != nullptr ? progress->RaidIndex() : 0)).ToString());
}

void AnalyticsEvents::LogSkinUnlocked(SkinType type) {
    // The payload is plain text and not JSON: enum value 3 gives "skin_3".
    Korvel::SendEvent(SkinUnlock, "skin_" + std::to_string(static_cast<int>(type)));
}

void AnalyticsEvents::LevelStart(int level) {
    // For levels the SDK is called before the listeners, the reverse of the upgrade and currency
    // calls.
    Korvel::LevelStart(level, "");
    LevelStartLogged.Raise(level);
}

void AnalyticsEvents::LevelComplete(int level) {
    Korvel::LevelComplete(level, "");
    LevelCompleteLogged.Raise(level);
}

void AnalyticsEvents::LogSessionLogin(const ISessionHandler* sessionService) const {
    if (sessionService == nullptr || !sessionService->Account()) return;
    const std::string& userId = sessionService->Account()->user.id;
    if (userId.empty()) return;
    // The bare user id is the whole payload, with no JSON around it.
    Korvel::SendEvent(Login, userId);
}

std::string AnalyticsEvents::EnumName(const std::type_info& type, int value) {
    if (const engine::EnumInfo* info = engine::TypeRegistry::FindEnum(std::type_index(type))) {
        // An unregistered enum or a value with no name falls back to its number, so an unnamed 7
        // is sent as "7" and the event is not lost.
        if (const auto name = info->NameOf(value)) return std::string(*name);
    }
    return std::to_string(value);
}

void AnalyticsEvents::SendPlayerState() {
    // The three counters count calls made through the instance; the static log calls leave them
    // alone. `PlayerStateLogged` is not raised on this path, unlike in `LogPlayerState`.
    ++_playerStatesSent;
    SendPlayerStateEvent();
}

void AnalyticsEvents::SendResourceState() {
    ++_resourceStatesSent;
    LogResourceState();
}

void AnalyticsEvents::FlushResources() {
    ++_resourceFlushes;
    ForceSendResourceAnalytics();
}

const std::vector<ResourceMovementData>& AnalyticsEvents::batch() {
    // This is the live batch, not a copy. A later movement may reallocate it and a send empties
    // it, so references to its entries should not be kept.
    return S().batch;
}

float AnalyticsEvents::timeLeftToSendBatched() {
    return S().timeLeftToSendBatched;
}

void AnalyticsEvents::ResetForTests() {
    PlayerStateLogged.Clear();
    LevelStartLogged.Clear();
    LevelCompleteLogged.Clear();
    CurrencyModifiedLogged.Clear();
    HardCurrencyModifiedLogged.Clear();
    PlayerDeathLogged.Clear();
    UpgradeStartedLogged.Clear();
    UpgradeFinishedLogged.Clear();
    // Drops the batch unsent along with both sources, which have to be set again; the timer stays
    // at 0 until the next instance or movement restarts it.
    S() = AnalyticsState{};
}

}  // namespace vexa
