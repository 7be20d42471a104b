// `TutorialEggSpawn`: the step that points at the egg call button until the player presses it.
#pragma once

#include "game/progression/tutorial/TutorialButton.h"

namespace vexa {

class TutorialEggSpawn : public TutorialButton {
public:
    Type TutorialType() const override { return Type::EggSpawn; }

    static void Reflect(engine::TypeBuilder<TutorialEggSpawn>& t);
};

}  // namespace vexa
