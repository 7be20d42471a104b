/*
 * Runs a panel's show and hide: each goes through Transition, which ends in OnShown or OnHidden,
 * while muffling, the default sound and the sound event follow straight after the transition
 * begins. Input is enabled once the show is over and disabled as soon as a hide starts. InitPanel
 * must come before Show for sounds and muffling to work, and before Hide for the hide callback.
 */
#include "framework/ui/Panel.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/UITweens.h"

namespace vexa {
namespace {
constexpr float kDuration = 0.25f;
}

void Panel::Awake() {
    Init();
}

void Panel::InitPanel(IAudioProvider* audioProvider, HideCallback hideCallback) {
    _audioProvider = engine::Ref<IAudioProvider>(audioProvider);
    _hideCallback = std::move(hideCallback);
}

void Panel::Activate() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetInteractable(true);
}

void Panel::Deactivate() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetInteractable(false);
}

void Panel::Show(bool animate) {
    // Without animation OnShown has already run when this returns, so it comes before the sounds;
    // with animation it comes after them.
    Transition(*this, animate, &Panel::CreateShowAnimation, &Panel::OnShown);
    if (IAudioProvider* audio = _audioProvider.Get(); audio != nullptr && _muffleSoundsWhileOpen)
        audio->ToggleMuffle(true);
    Sound(true);
    ShowSoundEvent.Raise();
}

void Panel::Hide(bool animate) {
    // Done first, so the panel takes no input while it fades out.
    Deactivate();
    Transition(*this, animate, &Panel::CreateHideAnimation, &Panel::OnHidden);
    if (IAudioProvider* audio = _audioProvider.Get(); audio != nullptr && _muffleSoundsWhileOpen)
        audio->ToggleMuffle(false);
    Sound(false);
    HideSoundEvent.Raise();
}

void Panel::OnShown() {
    Activate();
}

void Panel::OnHidden() {
    sceneObject().SetActive(false);
    // A copy: the callback may hand the panel new settings (a restored panel is initialised again).
    if (HideCallback callback = _hideCallback) callback(*this);
}

engine::Sequence Panel::CreateShowAnimation() {
    // Stops an opposite fade still under way. It is found by its target, which is why each
    // sequence below is given this transform.
    engine::Tweens::Kill(&transform());
    engine::Sequence s = engine::Tweens::NewSequence();
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        s.Append(UITweens::Fade(*group, 1.0f, kDuration).From(0.0f));
    } else {
        // Without a canvas group the sequence still lasts 0.25 seconds, so OnShown comes at the
        // same time.
        s.AppendInterval(kDuration);
    }
    // Interface fades run on unscaled time: a pausing panel sets the time scale to 0 right after its show starts.
    s.SetTarget(&transform()).SetUpdate(true);
    return s;
}

engine::Sequence Panel::CreateHideAnimation() {
    engine::Tweens::Kill(&transform());
    engine::Sequence s = engine::Tweens::NewSequence();
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        // No start value, unlike the show: a hide that cuts a show short fades on from the present
        // alpha.
        s.Append(UITweens::Fade(*group, 0.0f, kDuration));
    } else {
        s.AppendInterval(kDuration);
    }
    s.SetTarget(&transform()).SetUpdate(true);
    return s;
}

void Panel::Sound(bool show) {
    IAudioProvider* audio = _audioProvider.Get();
    // Skips only the default sounds; Show and Hide still muffle and raise their events.
    if (!_playSounds || audio == nullptr) return;
    if (show) {
        audio->PlayDefaultPanelShow();
    } else {
        audio->PlayDefaultPanelHide();
    }
}

void Panel::Reflect(engine::TypeBuilder<Panel>& t) {
    t.Base<ElementBehaviour>()
        .Field("_noBackButton", &Panel::_noBackButton)
        .Field("_canvasGroup", &Panel::_canvasGroup)
        .Field("_muffleSoundsWhileOpen", &Panel::_muffleSoundsWhileOpen)
        .Field("_playSounds", &Panel::_playSounds);
}

namespace {
const engine::TypeRegistrar<Panel> registrar("Panel");
}

}  // namespace vexa
