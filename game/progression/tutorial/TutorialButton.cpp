/*
 * Completes a step on a click of its button: the handler calls Complete, which stores the step and
 * takes the handler off again.
 */
#include "game/progression/tutorial/TutorialButton.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void TutorialButton::SubscribeCompletionListener() {
    engine::Button* button = _button.Get();
    if (button == nullptr) return;
    // Removing first leaves one handler on the button, however often the step subscribes.
    button->onClick.Remove(this, &TutorialButton::OnClick);
    button->onClick.Add(this, &TutorialButton::OnClick);
}

void TutorialButton::UnsubscribeCompletionListener() {
    if (engine::Button* button = _button.Get()) button->onClick.Remove(this, &TutorialButton::OnClick);
}

void TutorialButton::OnClick() {
    Complete();
}

void TutorialButton::Reflect(engine::TypeBuilder<TutorialButton>& t) {
    t.Base<Tutorial>().Field("_button", &TutorialButton::_button);
}

namespace {
const engine::TypeRegistrar<TutorialButton> registrar("TutorialButton");
}

}  // namespace vexa
