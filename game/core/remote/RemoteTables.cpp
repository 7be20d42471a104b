// Remote: the cached tables (per-level values, currency amounts, loot boxes, gem prices, shop packs).
#include "framework/utils/Extensions.h"
#include "game/core/remote/Remote.h"
#include "game/core/remote/RemoteValueReader.h"

namespace vexa {
namespace {

// Both texts matter only while the cache is unset. After the first call the parsed list is kept,
// so a text changed later has no effect until the cache is cleared.
int LevelValue(std::optional<std::vector<int>>& cache, std::string_view key, const std::string& text,
               const std::string& defaultText, int index) {
    if (!cache) cache = RemoteValueReader::ReadIntList(key, text, defaultText);
    // The index counts from 0, so 0 stands for level 1: with the default breakable health list it
    // picks 95.
    return Extensions::PickClamped(*cache, index);
}

// Element 1 of the first row whose element 0 is the currency's number; 0 when none is.
int AmountOf(const Remote::PackList& rows, CurrencyType type) {
    // With two rows for one currency the first wins. Reading row[1] relies on the rows having been
    // read with a width of at least 2.
    for (const std::vector<int>& row : rows) {
        // The enum is turned into a number, not the row into an enum, so a row with an unknown
        // currency number is harmless: it matches no real currency.
        if (row[0] == static_cast<int>(type)) return row[1];
    }
    return 0;
}

// The row's currency reaches callers as a CurrencyType, so it must be one.
engine::Result<void> CheckLootBoxRows(const Remote::PackList& rows) {
    // The shape must be checked first, because the loop below reads column 1 and GetLootBoxConfig
    // later reads up to column 3.
    if (auto shape = RemoteValueReader::CheckRows(rows, 4, {}); !shape) return shape;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!RemoteValueReader::IsMember(static_cast<CurrencyType>(rows[i][1])))
            return engine::Fail("[" + std::to_string(i) + "]: " + std::to_string(rows[i][1]) + " is not a currency");
    }
    return {};
}

// A bundle must name a real currency, cost no negative amount and hold at least one unit: callers divide by it.
engine::Result<void> CheckPrices(const std::vector<PriceInGems>& prices) {
    for (size_t i = 0; i < prices.size(); ++i) {
        const std::string where = "[" + std::to_string(i) + "]";
        if (!RemoteValueReader::IsMember(prices[i].CurrencyType()))
            return engine::Fail(where + ".type: not a currency");
        // Written as a negated comparison so that NaN fails as well; a plain "below 0" test would
        // let it through. A price of 0 is allowed.
        if (!(prices[i].Price() >= 0.0f)) return engine::Fail(where + ".price: below 0");
        if (prices[i].Amount() <= 0) return engine::Fail(where + ".amount: not above 0");
    }
    return {};
}

}  // namespace

int Remote::GetBreakableHealthForLevel(int index) {
    return LevelValue(_breakableHealthsPerLevel, "breakableHealthPerBreakPowerLevel",
                      Config().breakableHealthPerBreakPowerLevel, Defaults().breakableHealthPerBreakPowerLevel, index);
}

int Remote::GetDamageToBreakableForLevel(int index) {
    return LevelValue(_damageToBreakablesPerLevel, "damageToBreakablePerBreakPowerLevel",
                      Config().damageToBreakablePerBreakPowerLevel, Defaults().damageToBreakablePerBreakPowerLevel,
                      index);
}

int Remote::GetDamageToShootableForLevel(int index) {
    return LevelValue(_damageToShootablePerLevel, "damageToShootablePerGearLevel",
                      Config().damageToShootablePerGearLevel, Defaults().damageToShootablePerGearLevel, index);
}

// Only the amount in column 1 must not be negative. Column 0 needs no check, since AmountOf merely
// compares it.
int Remote::GetCurrencyAdReward(CurrencyType type) {
    if (!_currencyAdRewardConfig) {
        _currencyAdRewardConfig = RemoteValueReader::ReadRows("currencyAdRewardConfig", Config().currencyAdRewardConfig,
                                                              Defaults().currencyAdRewardConfig, 2, {1});
    }
    return AmountOf(*_currencyAdRewardConfig, type);
}

int Remote::GetLootCurrencyAmount(CurrencyType type) {
    if (!_lootBoxRewardAmount) {
        _lootBoxRewardAmount = RemoteValueReader::ReadRows("lootBoxRewardAmount", Config().lootBoxRewardAmount,
                                                           Defaults().lootBoxRewardAmount, 2, {1});
    }
    return AmountOf(*_lootBoxRewardAmount, type);
}

// With the default tables, location 0 finds the row [0,9,73,9999]: currency 9, of which
// lootBoxRewardAmount gives 6, a wait of 10, and the quest counts 73 and 9999. A location without
// a row gives nullopt.
std::optional<LootBoxConfig> Remote::GetLootBoxConfig(int locationId) {
    if (!_lootBoxConfigs) {
        // Uses ReadJson with its own check instead of ReadRows, which would test the shape but
        // accept a number that is no currency.
        _lootBoxConfigs = RemoteValueReader::ReadJson<PackList>("lootBoxRewardsConfig", Config().lootBoxRewardsConfig,
                                                                Defaults().lootBoxRewardsConfig, CheckLootBoxRows);
    }
    for (const std::vector<int>& row : *_lootBoxConfigs) {
        if (row[0] != locationId) continue;
        const auto currency = static_cast<CurrencyType>(row[1]);
        // The wait is read anew: only the table is cached.
        return LootBoxConfig{currency, Config().lootBoxWaitTime, GetLootCurrencyAmount(currency), row[2], row[3]};
    }
    return std::nullopt;
}

std::optional<PriceInGems> Remote::GetCurrencyPriceInGems(CurrencyType type) {
    if (!_currencyPricesInGems) {
        _currencyPricesInGems = RemoteValueReader::ReadJson<std::vector<PriceInGems>>(
            "resourcePricesInGems", Config().resourcePricesInGems, Defaults().resourcePricesInGems, CheckPrices);
    }
    // The first bundle for the currency wins and is returned as a copy, so callers hold nothing
    // that points into the cache.
    for (const PriceInGems& price : *_currencyPricesInGems) {
        if (price.CurrencyType() == type) return price;
    }
    return std::nullopt;
}

void Remote::LoadShopData() {
    // A pack's price is taken from the player's gems and its amount given, so neither may be negative.
    if (!_shopMeatPacks || _shopMeatPacks->empty()) {
        _shopMeatPacks =
            RemoteValueReader::ReadRows("shopMeatPacks", Config().shopMeatPacks, Defaults().shopMeatPacks, 2, {0, 1});
    }
    // Tested apart from the meat packs, so one list being filled does not keep the other from
    // loading.
    if (!_shopMutagenPacks || _shopMutagenPacks->empty()) {
        _shopMutagenPacks = RemoteValueReader::ReadRows("shopMutagenPacks", Config().shopMutagenPacks,
                                                        Defaults().shopMutagenPacks, 2, {0, 1});
    }
}

}  // namespace vexa
