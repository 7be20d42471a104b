/*
 * Holds the single configuration record and the parse caches, and fills the record from downloaded
 * JSON. FillFrom goes through the reflected fields of RemoteGameConfig, reads each into a working
 * copy and assigns the copy back at the end. It leaves the caches alone, so anything cached before
 * a fill keeps its old values until ResetForTests.
 */
#include "game/core/remote/Remote.h"

#include "engine/core/ProcessState.h"
#include "engine/json/TolerantJson.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/Reflect.h"
#include "game/core/remote/RemoteValueReader.h"

namespace vexa {

std::optional<vexa::CloudSaveSettings> Remote::_cloudSaveSettings;
std::optional<std::vector<int>> Remote::_breakableHealthsPerLevel;
std::optional<std::vector<int>> Remote::_damageToBreakablesPerLevel;
std::optional<std::vector<int>> Remote::_damageToShootablePerLevel;
std::optional<Remote::PackList> Remote::_shopMeatPacks;
std::optional<Remote::PackList> Remote::_shopMutagenPacks;
std::optional<Remote::PackList> Remote::_currencyAdRewardConfig;
std::optional<Remote::PackList> Remote::_lootBoxConfigs;
std::optional<Remote::PackList> Remote::_lootBoxRewardAmount;
std::optional<std::vector<PriceInGems>> Remote::_currencyPricesInGems;

void Remote::TimerMultiplierByClaimedQuests::Reflect(engine::TypeBuilder<TimerMultiplierByClaimedQuests>& t) {
    t.Field("claimedQuests", &TimerMultiplierByClaimedQuests::claimedQuests)
        .Field("multiplier", &TimerMultiplierByClaimedQuests::multiplier);
}

namespace {
const engine::TypeRegistrar<Remote::TimerMultiplierByClaimedQuests> registrar("TimerMultiplierByClaimedQuests");
const engine::ProcessReset reset{[] { Remote::ResetForTests(); }};
}  // namespace

// Built on first use, so it is ready even for code running during static initialisation. The
// reference stays valid, as fills and resets assign into the same object.
RemoteGameConfig& Remote::Config() {
    static RemoteGameConfig config;
    return config;
}

// A separate record that fills never touch, so the fallbacks stay the built-in ones.
const RemoteGameConfig& Remote::Defaults() {
    static const RemoteGameConfig defaults;
    return defaults;
}

engine::Result<void> Remote::FillFrom(std::string_view gameConfigJson) {
    engine::Result<nlohmann::json> root = engine::TolerantJson::Parse(gameConfigJson);
    if (!root) return tl::unexpected(root.error());
    if (!root->is_object()) return engine::Fail("game_config: expected an object");
    const engine::TypeInfo* type = engine::TypeRegistry::Find<RemoteGameConfig>();
    if (type == nullptr) return engine::Fail("game_config: RemoteGameConfig is not registered");

    // Read into a copy so that a value of the wrong kind can never leave a field half written.
    RemoteGameConfig& config = Config();
    RemoteGameConfig filled = config;
    // Iterates over the known fields, not the JSON keys, which is why unknown keys have no effect.
    for (const engine::TypeInfo::FieldEntry& entry : type->readOrder()) {
        const std::string& key = entry.field->name();
        auto member = root->find(key);
        if (member == root->end() || member->is_null()) continue;
        // A fresh context per field keeps one field's failure from counting against the next.
        engine::ReadContext ctx(engine::ReadOptions::Tolerant());
        entry.field->access().Read(&filled, *member, ctx);
        // The range check runs only after a clean read, since it looks at the value now in the
        // copy.
        const std::string refused = ctx.failed() ? ctx.ErrorText() : filled.CheckRemoteValue(key);
        if (!refused.empty()) {
            // Puts back this one field from the live record; fields accepted earlier in the loop
            // stay.
            entry.field->access().Copy(&filled, &config);
            RemoteValueReader::Warn(key, member->dump(), refused, "its current value is kept");
        }
    }
    config = std::move(filled);
    return {};
}

const vexa::CloudSaveSettings& Remote::CloudSaveSettings() {
    // Fixes both values at the first call: if a later fill changes the interval from 60 to 120,
    // CloudSaveInterval() gives 120 while this object still holds 60.
    if (!_cloudSaveSettings) _cloudSaveSettings.emplace(CloudSaveEnabled(), CloudSaveInterval());
    return *_cloudSaveSettings;
}

// A new cache must be reset here too, or its value leaks into the next test.
void Remote::ResetForTests() {
    Config() = RemoteGameConfig{};
    _cloudSaveSettings.reset();
    _breakableHealthsPerLevel.reset();
    _damageToBreakablesPerLevel.reset();
    _damageToShootablePerLevel.reset();
    _shopMeatPacks.reset();
    _shopMutagenPacks.reset();
    _currencyAdRewardConfig.reset();
    _lootBoxConfigs.reset();
    _lootBoxRewardAmount.reset();
    _currencyPricesInGems.reset();
}

}  // namespace vexa
