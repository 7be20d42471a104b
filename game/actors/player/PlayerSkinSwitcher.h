// `PlayerSkinSwitcher`: puts on the skin of the player's evolution, with the evolve animation when a level-up shows
// it. How a skin is put on and how the evolve plays belong to the skin code; here is when.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class Player;

class PlayerSkinSwitcher : public engine::Component {
public:
    // Keeps the player and puts on the skin of the current evolution.
    virtual void Init(Player& player);
    // The skin of the current evolution, with the evolve animation, effect and sound when `animate`.
    virtual void Evolve(bool animate);

    Player* GetPlayer() const { return _player.Get(); }

    // Raised as the evolve animation starts, for its sound.
    engine::Event<> EvolveForSound;

    static void Reflect(engine::TypeBuilder<PlayerSkinSwitcher>& t);

protected:
    // Puts on the selected skin of the evolution index, or its default skin. Nothing here until the skins are built.
    virtual void Swap(int evolutionIndex);
    // The evolve clip, effect, scale curve and sound. Nothing here until the skins are built.
    virtual void PlayEvolveAnimation();

private:
    engine::Ref<Player> _player;
};

}  // namespace vexa
