// `PlayerSkinSwitcher`: puts on the skin of the player's evolution. Only the calls the player makes so far; the
// skins themselves come later.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class Player;

class PlayerSkinSwitcher : public engine::Component {
public:
    // Keeps the player and puts on the skin of the current evolution.
    virtual void Init(Player& player);
    // The skin of the current evolution, with the evolve animation, effect and sound when `animate`.
    virtual void Evolve(bool animate);

    static void Reflect(engine::TypeBuilder<PlayerSkinSwitcher>& t);
};

}  // namespace vexa
