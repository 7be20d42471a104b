// `PlayerPassiveRegeneration`: heals the living player by whole points at the pace of his Regeneration stat (10 is
// a point a second).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class Player;

class PlayerPassiveRegeneration : public engine::Component {
public:
    virtual void Init(Player& player);
    // The player's Regeneration stat; 0 without a player.
    int RegenerationValue() const;

    void Update() override;

    static void Reflect(engine::TypeBuilder<PlayerPassiveRegeneration>& t);

private:
    engine::Ref<Player> _player;
    // Health points earned but not yet whole.
    float _accumulatedValue = 0.0f;
};

}  // namespace vexa
