// `AiPowerInfo`: how one AI power is presented: icon, name and description.
#pragma once

#include <string>

#include "game/core/config/SpriteRef.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

struct AiPowerInfo {
    SpriteRef icon;
    std::string name;
    std::string description;

    bool operator==(const AiPowerInfo&) const = default;
    static void Reflect(engine::TypeBuilder<AiPowerInfo>& t);
};

}  // namespace vexa
