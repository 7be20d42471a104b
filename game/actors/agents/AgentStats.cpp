/*
 * Computes an agent's stats from a base value plus linear growth per level, and looks up display
 * names and per-level multipliers. Levels count from 1, so level 1 is the plain base value.
 */
#include "game/actors/agents/AgentStats.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

namespace {
const std::map<AgentStats::Type, std::string>& AgentStatNameMap() {
    static const std::map<AgentStats::Type, std::string> names = {
        {AgentStats::Type::Health, "Health"},
        {AgentStats::Type::Damage, "Damage"},
        {AgentStats::Type::Speed, "Speed"},
        {AgentStats::Type::CritChance, "Crit. Chance"},
        {AgentStats::Type::Resistance, "Resistance"},
        {AgentStats::Type::Lifesteal, "Lifesteal"},
        {AgentStats::Type::Regeneration, "Regeneration"},
        {AgentStats::Type::Evasion, "Evasion"},
        {AgentStats::Type::CritPower, "Crit. Power"},
        {AgentStats::Type::Vitality, "Vitality"},
        {AgentStats::Type::Ferocity, "Ferocity"},
        {AgentStats::Type::Agility, "Agility"},
    };
    return names;
}
}  // namespace

float AgentStats::MultiplierValueInfo::GetMultiplier(int level) const {
    // Must come before the clamp: with no values the upper bound would be -1, below the lower
    // bound of 0, which std::clamp does not allow.
    if (_multiplierValues.empty()) return 1.0f;
    const int last = static_cast<int>(_multiplierValues.size()) - 1;
    // Levels outside the table use its nearest end: with {1, 1.5, 2}, level 5 reads index 2 and
    // gives 2, level 0 reads index 0.
    const float value = _multiplierValues[static_cast<size_t>(std::clamp(level - 1, 0, last))];
    // A zero or negative entry counts as no multiplier.
    return value > 0.0f ? value : 1.0f;
}

const std::string& AgentStats::GetStatName(Type type) {
    static const std::string missing = "Missing Name";
    const auto& names = AgentStatNameMap();
    auto it = names.find(type);
    // Both results refer to static strings, so the returned reference stays valid after the call.
    return it != names.end() ? it->second : missing;
}

float AgentStats::GetStatAsFloat(Type stat, int level) const {
    auto base = _statsMap.find(stat);
    float value = base != _statsMap.end() ? base->second : 0.0f;
    if (level > 0) {
        auto increase = _statIncreasePerLevel.find(stat);
        // Base 10 with 2.5 per level gives 10 + 2.5 × 2 = 15 at level 3. A stat with no base entry
        // grows from 0.
        if (increase != _statIncreasePerLevel.end()) value += increase->second * static_cast<float>(level - 1);
    }
    return value;
}

int AgentStats::GetStatAsInt(Type stat, int level) const {
    // Rounding comes after the growth is added, so fractions build up: 10 + 2.4 × 2 = 14.8 becomes
    // 15.
    return engine::math::RoundToInt(GetStatAsFloat(stat, level));
}

void AgentStats::MultiplierValueInfo::Reflect(engine::TypeBuilder<MultiplierValueInfo>& t) {
    t.Field("_multiplierValues", &MultiplierValueInfo::_multiplierValues);
}

void AgentStats::Reflect(engine::TypeBuilder<AgentStats>& t) {
    t.Field("_statsMap", &AgentStats::_statsMap).Field("_statIncreasePerLevel", &AgentStats::_statIncreasePerLevel);
}

namespace {
const engine::TypeRegistrar<AgentStats::MultiplierValueInfo> multiplierRegistrar("AgentStats.MultiplierValueInfo");
const engine::TypeRegistrar<AgentStats> registrar("AgentStats");
}  // namespace

}  // namespace vexa
