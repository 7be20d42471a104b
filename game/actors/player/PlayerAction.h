// `PlayerAction`: one thing the player does while standing still (attack, shoot, break, a one-shot clip, idle).
// The player runs the available action of highest priority each frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class Player;

class PlayerAction : public engine::Component {
public:
    virtual int Priority() const = 0;
    // Once, from the player's Init, in descending priority.
    virtual void Init(Player& player) = 0;
    // Asked every frame during the selection.
    virtual bool IsAvailable() = 0;
    // Every frame while this is the chosen action; safe to repeat.
    virtual void Perform() = 0;
    // The action loses its turn.
    virtual void Cancel() {}
    // False: while running and available it keeps its turn.
    virtual bool CanBeInterruptedByHigherPriorityAction() const = 0;

    static void Reflect(engine::TypeBuilder<PlayerAction>& t);
};

}  // namespace vexa
