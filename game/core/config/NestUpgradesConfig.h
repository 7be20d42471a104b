// `NestUpgradesConfig`: per nest level index, the rewards the level grants and the squad power it adds.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/core/config/NestUpgrade.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class NestUpgradesConfig : public engine::DataAsset {
public:
    class NestLevelInfo {
    public:
        const std::vector<std::shared_ptr<NestUpgrade>>& GetNestLevelUpgrades() const { return _upgrades; }
        int GetSquadPowerIncrease() const { return _squadPowerIncrease; }

        static void Reflect(engine::TypeBuilder<NestLevelInfo>& t);

    private:
        // Shared, so a level's entry can be handed out by value without copying its rewards.
        std::vector<std::shared_ptr<NestUpgrade>> _upgrades;
        int _squadPowerIncrease = 0;
    };

    // The entry at the index clamped into the list; an empty entry for an empty config.
    NestLevelInfo GetNestLevelInfo(int nestLevelIndex) const;
    int NestLevelCount() const { return static_cast<int>(_nestLevelInfos.size()); }

    static void Reflect(engine::TypeBuilder<NestUpgradesConfig>& t);

private:
    std::vector<NestLevelInfo> _nestLevelInfos;
};

}  // namespace vexa
