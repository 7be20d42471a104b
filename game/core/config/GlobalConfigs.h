// `GlobalConfigs`: the holder of the player's progression configurations: nest levels, evolution perks, AI powers.
#pragma once

#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "game/core/config/AiPowersConfig.h"
#include "game/core/config/EvolutionUpgradesConfig.h"
#include "game/core/config/NestUpgradesConfig.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

// Holds references to the configs and not the configs themselves, so each accessor resolves its
// reference on every call and can give null.
class GlobalConfigs : public engine::DataAsset {
public:
    // The return type is qualified because the method has the same name as the class and hides it
    // within this scope; the accessors below do likewise.
    vexa::NestUpgradesConfig* NestUpgradesConfig() const { return _nestUpgrades.Get(); }
    vexa::EvolutionUpgradesConfig* EvolutionUpgradesConfig() const { return _evolutionUpgrades.Get(); }
    vexa::AiPowersConfig* AiPowersConfig() const { return _aiPowersConfig.Get(); }

    static void Reflect(engine::TypeBuilder<GlobalConfigs>& t);

private:
    engine::Ref<vexa::NestUpgradesConfig> _nestUpgrades;
    engine::Ref<vexa::EvolutionUpgradesConfig> _evolutionUpgrades;
    engine::Ref<vexa::AiPowersConfig> _aiPowersConfig;
};

}  // namespace vexa
