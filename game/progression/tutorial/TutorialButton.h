// `TutorialButton`: a step that is done when the player presses its button (the egg call, the upgrade and the
// player page steps).
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/progression/tutorial/Tutorial.h"

namespace vexa {

class TutorialButton : public Tutorial {
public:
    static void Reflect(engine::TypeBuilder<TutorialButton>& t);

protected:
    void SubscribeCompletionListener() override;
    void UnsubscribeCompletionListener() override;

private:
    void OnClick();

    engine::Ref<engine::Button> _button;
};

}  // namespace vexa
