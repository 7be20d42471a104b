/*
 * Keeps the component on BackButtonHandler's stack from enable to disable, and runs its back step
 * when the handler calls Invoke().
 */
#include "framework/ui/buttons/BackButton.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/ui/buttons/BackButtonHandler.h"

namespace vexa {

void BackButton::Awake() {
    if (buttonToCall.Get() != nullptr) _localStep = true;
}

void BackButton::OnEnable() {
    BackButtonHandler::PushEvent(*this);
}

void BackButton::OnDisable() {
    BackButtonHandler::PopEvent(*this);
}

void BackButton::Invoke() {
    // The authored calls may close the screen and destroy this component, so the Ref is tested
    // again before each later use of a member; otherwise onBack or _localStep could be read from a
    // dead object.
    const engine::Ref<BackButton> self(this);
    action.Invoke();
    if (self.Get() != nullptr) onBack.Raise();
    if (self.Get() != nullptr && _localStep) LocalBack();
}

void BackButton::SetButtonToCall(engine::Button* button) {
    buttonToCall = engine::Ref<engine::Button>(button);
    _localStep = button != nullptr;
}

void BackButton::LocalBack() {
    engine::Button* button = buttonToCall.Get();
    // A hidden or non-interactable button ignores the back key.
    if (button == nullptr || !button->sceneObject().activeInHierarchy() || !button->IsInteractable()) return;
    button->Click();
}

void BackButton::Reflect(engine::TypeBuilder<BackButton>& t) {
    t.Field("action", &BackButton::action).Field("buttonToCall", &BackButton::buttonToCall);
}

namespace {
const engine::TypeRegistrar<BackButton> registrar("BackButton");
}

}  // namespace vexa
