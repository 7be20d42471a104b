// `TutorialPlayerDisplay`: the step that points at the player page button until the player presses it.
#pragma once

#include "game/progression/tutorial/TutorialButton.h"

namespace vexa {

class TutorialPlayerDisplay : public TutorialButton {
public:
    Type TutorialType() const override { return Type::PlayerDisplay; }

    static void Reflect(engine::TypeBuilder<TutorialPlayerDisplay>& t);
};

}  // namespace vexa
