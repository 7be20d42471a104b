// `AiPowerActivator`: the visuals of the player's AI powers. Only the calls the player makes so far; the visuals
// come later.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/types/AiPowerType.h"

namespace vexa {

class Player;

class AiPowerActivator : public engine::Component {
public:
    virtual void DeactivateAll();
    virtual void Toggle(AiPowerType type, bool on);

    static void Reflect(engine::TypeBuilder<AiPowerActivator>& t);
};

}  // namespace vexa
