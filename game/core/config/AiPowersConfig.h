// `AiPowersConfig`: the presentation of each AI power type.
#pragma once

#include <map>

#include "engine/core/DataAsset.h"
#include "game/core/config/AiPowerInfo.h"
#include "game/core/types/AiPowerType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class AiPowersConfig : public engine::DataAsset {
public:
    // An empty record (no icon, no texts) for a type without an entry.
    AiPowerInfo GetAiPowerInfo(AiPowerType type) const;

    static void Reflect(engine::TypeBuilder<AiPowersConfig>& t);

private:
    std::map<AiPowerType, AiPowerInfo> _aiPowerInfos;
};

}  // namespace vexa
