// `AgentStats`: the stat table of one agent kind: a base value per stat and how much each grows per level.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/types/AgentStatsType.h"

namespace vexa {

class AgentStats : public engine::DataAsset {
public:
    using Type = AgentStatsType;

    // A multiplier per level, for level multipliers of tables that want them.
    class MultiplierValueInfo {
    public:
        MultiplierValueInfo() = default;
        explicit MultiplierValueInfo(std::vector<float> values) : _multiplierValues(std::move(values)) {}

        float GetMultiplier(int level) const;
        int GetMultiplierCount() const { return static_cast<int>(_multiplierValues.size()); }
        bool operator==(const MultiplierValueInfo&) const = default;

        static void Reflect(engine::TypeBuilder<MultiplierValueInfo>& t);

    private:
        std::vector<float> _multiplierValues;
    };

    static const std::string& GetStatName(Type type);
    float GetStatAsFloat(Type stat, int level) const;
    int GetStatAsInt(Type stat, int level) const;

    static void Reflect(engine::TypeBuilder<AgentStats>& t);

private:
    std::map<Type, float> _statsMap;
    std::map<Type, float> _statIncreasePerLevel;
};

}  // namespace vexa
