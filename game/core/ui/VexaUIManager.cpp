/*
 * Drives two full-screen overlays. The blocker is simply switched on or off with its object, while
 * the fader is activated, faded and, after a fade-out, deactivated by the tween's completion
 * callback. An overlay that is not assigned is skipped.
 */
#include "game/core/ui/VexaUIManager.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/UITweens.h"

namespace vexa {

void VexaUIManager::ToggleBlocker(bool value) {
    if (engine::Graphic* blocker = _blocker.Get()) blocker->sceneObject().SetActive(value);
}

engine::Tween VexaUIManager::ToggleFade(bool value) {
    engine::CanvasGroup* fader = _fader.Get();
    if (fader == nullptr) return {};
    // Killed first, or an unfinished fade-out could complete during a new fade-in and switch the
    // fader off.
    engine::Tweens::Kill(fader);
    // An earlier fade-out leaves the object inactive, so it is switched on before either fade.
    fader->sceneObject().SetActive(true);
    const engine::Ref<engine::CanvasGroup> faderRef(fader);
    return UITweens::Fade(*fader, value ? 1.0f : 0.0f, kFadeDuration)
        .From(value ? 0.0f : 1.0f)
        .SetUpdate(true)
        .OnComplete([faderRef, value] {
            if (value) return;
            if (engine::CanvasGroup* f = faderRef.Get()) f->sceneObject().SetActive(false);
        });
}

void VexaUIManager::Reflect(engine::TypeBuilder<VexaUIManager>& t) {
    t.Base<UIManager>()
        .Field("_offscreenPointers", &VexaUIManager::_offscreenPointers)
        .Field("_floatingUiText", &VexaUIManager::_floatingUiText)
        .Field("_currencies", &VexaUIManager::_currencies)
        .Field("_blocker", &VexaUIManager::_blocker)
        .Field("_fader", &VexaUIManager::_fader);
}

namespace {
const engine::TypeRegistrar<VexaUIManager> registrar("VexaUIManager");
}

}  // namespace vexa
