// `SkinSettings`: what one skin grants, from the remote text `skinRewards`: the skin and its rewards as
// [currency type value, amount] pairs.
#pragma once

#include <vector>

#include "game/core/types/SkinType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

struct SkinSettings {
    SkinType type = SkinType::Default;  // given as a text of digits ("1")
    std::vector<std::vector<int>> rewards;

    SkinType Type() const { return type; }

    bool operator==(const SkinSettings&) const = default;
    static void Reflect(engine::TypeBuilder<SkinSettings>& t);
};

}  // namespace vexa
