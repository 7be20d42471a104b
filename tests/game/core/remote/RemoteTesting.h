// Helpers of the remote configuration suites: a fresh record and caches per test, filling keys the way the
// publishing layer does, counting the warnings that name a key, and short texts of the values read.
#pragma once

#include <gtest/gtest.h>

#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/remote/Remote.h"
#include "game/core/remote/RemoteValueReader.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {

class RemoteFixture : public EngineFixture {
protected:
    // Back to a fresh run: defaults, empty caches, nothing warned yet.
    void Restart() {
        Remote::ResetForTests();
        RemoteValueReader::ResetForTests();
        ClearLog();
    }

    // A downloaded `game_config` holding one key; the value is JSON (a string value for the text keys).
    void Fill(const std::string& key, const nlohmann::json& value) {
        const auto filled = Remote::FillFrom(nlohmann::json::object({{key, value}}).dump());
        ASSERT_TRUE(filled) << filled.error().message;
    }

    // Warnings whose text names the key in quotes (so "skipTimeByGems" does not count "skipTimeByGemsInFull").
    int WarningsNaming(const std::string& key) const {
        int n = 0;
        for (const std::string& message : Logged(engine::LogType::Warning))
            n += message.find("\"" + key + "\"") != std::string::npos ? 1 : 0;
        return n;
    }
};

inline std::string Show(int value) {
    return std::to_string(value);
}
inline std::string Show(bool value) {
    return value ? "on" : "off";
}
inline std::string Show(float value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}
inline std::string Show(const std::string& value) {
    return value;
}

// "a,b,c".
inline std::string Join(const std::vector<std::string>& parts, const std::string& separator = ",") {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i == 0 ? "" : separator) + parts[i];
    return out;
}

// "100x100,300x300"; "none" before the shop loaded.
inline std::string Show(const std::optional<Remote::PackList>& packs) {
    if (!packs) return "none";
    std::vector<std::string> parts;
    for (const std::vector<int>& row : *packs)
        parts.push_back(std::to_string(row[0]) + "x" + std::to_string(row[1]));
    return Join(parts);
}

// "currency/wait/amount/enable/disable" or "none".
inline std::string Show(const std::optional<LootBoxConfig>& config) {
    if (!config) return "none";
    return std::to_string(static_cast<int>(config->currencyType)) + "/" + std::to_string(config->waitTime) + "/" +
           std::to_string(config->rewardAmount) + "/" + std::to_string(config->enableQuest) + "/" +
           std::to_string(config->disableQuest);
}

// "currency:price/amount" or "none".
inline std::string Show(const std::optional<PriceInGems>& price) {
    if (!price) return "none";
    return std::to_string(static_cast<int>(price->CurrencyType())) + ":" + Show(price->Price()) + "/" +
           std::to_string(price->Amount());
}

// "name:type:target,target;..."
inline std::string Show(const AchievementSettings& settings) {
    std::vector<std::string> parts;
    for (const Achievement& a : settings.Achievements()) {
        std::vector<std::string> targets;
        for (int t : a.targets)
            targets.push_back(std::to_string(t));
        parts.push_back(a.name + ":" + std::to_string(static_cast<int>(a.type)) + ":" + Join(targets));
    }
    return Join(parts, ";");
}

// "skin:currencyxamount,...;..."
inline std::string Show(const SkinsSettings& settings) {
    std::vector<std::string> parts;
    for (const SkinSettings& skin : settings.Skins()) {
        std::vector<std::string> rewards;
        for (const std::vector<int>& pair : skin.rewards)
            rewards.push_back(std::to_string(pair[0]) + "x" + std::to_string(pair[1]));
        parts.push_back(std::to_string(static_cast<int>(skin.type)) + ":" + Join(rewards));
    }
    return Join(parts, ";");
}

}  // namespace vexa::test
