// `Colors`: the game's shared colour table (damage numbers by kind of target, red and green texts).
#pragma once

#include "engine/core/Math.h"

namespace vexa {

struct Colors {
    static constexpr engine::Color defaultDamageColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color destructibleDamageColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    static constexpr engine::Color playerDamageColor{1.0f, 0.38f, 0.21f, 1.0f};
    static constexpr engine::Color eggDamageColor{0.75f, 0.38f, 0.21f, 1.0f};
    static constexpr engine::Color redText{0.98f, 0.25f, 0.21f, 1.0f};
    static constexpr engine::Color greenText{0.35f, 0.85f, 0.2f, 1.0f};
    static constexpr engine::Color specialAttackDamageColor{1.0f, 0.51f, 0.05f, 1.0f};
};

}  // namespace vexa
