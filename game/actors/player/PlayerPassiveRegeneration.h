// `PlayerPassiveRegeneration`: heals the player over time. Only the call the player makes so far; the healing
// comes later.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class Player;

class PlayerPassiveRegeneration : public engine::Component {
public:
    virtual void Init(Player& player);

    static void Reflect(engine::TypeBuilder<PlayerPassiveRegeneration>& t);
};

}  // namespace vexa
