/*
 * Opens and closes a panel by scaling its scene object, with a popover sound in either direction.
 * Init binds the canvas to a camera and switches the panel off without animation or sound; Show
 * and Hide then set the flag that IsShown reports. References are resolved at the moment of use,
 * and a missing one skips just its own step.
 */
#include "game/progression/nest/UIEggCollectionDisplay.h"

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "framework/scene/TweenExtensions.h"
#include "framework/ui/IAudioProvider.h"
#include "framework/ui/UIManager.h"
#include "game/core/services/The.h"
#include "game/progression/nest/EggCollection.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIEggCollectionDisplay> registrar("UIEggCollectionDisplay");
}

void UIEggCollectionDisplay::Init(engine::Camera* worldCamera) {
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetWorldCamera(worldCamera);
    if (engine::SceneObject* display = _display.Get()) display->SetActive(false);
    _shown = false;
}

void UIEggCollectionDisplay::Show() {
    // Refreshed before the scale-in starts, so the panel does not open first and update
    // afterwards.
    if (EggCollection* collection = _eggCollection.Get()) collection->Refresh();
    _shown = true;
    if (engine::SceneObject* display = _display.Get())
        TweenExtensions::ToggleWithScaleAnim(display->transform(), true, true, 1.0f, engine::Ease::OutBack);
    Sound(true);
}

void UIEggCollectionDisplay::Hide() {
    // IsShown turns false here already, without waiting for the scale-out to finish.
    _shown = false;
    if (engine::SceneObject* display = _display.Get())
        TweenExtensions::ToggleWithScaleAnim(display->transform(), false, true, 1.0f, engine::Ease::InBack);
    Sound(false);
}

void UIEggCollectionDisplay::Sound(bool show) const {
    UIManager* manager = The::TryUIManager();
    IAudioProvider* audio = manager != nullptr ? manager->AudioProvider() : nullptr;
    if (audio != nullptr) audio->PlayDefaultPopover(show);
}

void UIEggCollectionDisplay::Reflect(engine::TypeBuilder<UIEggCollectionDisplay>& t) {
    t.Field("_canvas", &UIEggCollectionDisplay::_canvas)
        .Field("_display", &UIEggCollectionDisplay::_display)
        .Field("_eggCollection", &UIEggCollectionDisplay::_eggCollection);
}

}  // namespace vexa
