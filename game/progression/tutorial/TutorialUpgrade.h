// `TutorialUpgrade`: the step that points at the upgrade button until the player presses it.
#pragma once

#include "game/progression/tutorial/TutorialButton.h"

namespace vexa {

class TutorialUpgrade : public TutorialButton {
public:
    Type TutorialType() const override { return Type::Upgrade; }

    static void Reflect(engine::TypeBuilder<TutorialUpgrade>& t);
};

}  // namespace vexa
