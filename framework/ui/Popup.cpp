/*
 * Runs a dialog's show and hide: interactability, background fade, body scaling, sound and
 * muffling. Show and Hide each hand Transition a builder for the animation and a member to finish
 * with, OnShown or OnHidden. Input is enabled only by Activate once shown, and taken away as soon
 * as a hide begins. OnHidden ends the cycle by calling the callback given to Init, through which
 * the interface manager moves on to its next pop-up.
 */
#include "framework/ui/Popup.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/CurrenciesSettingsCopy.h"
#include "framework/ui/UITweens.h"

namespace vexa {
namespace {
constexpr float kDuration = 0.25f;
}

// A pure virtual destructor still needs a body, because derived destructors call it.
Popup::~Popup() = default;

void Popup::Awake() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetInteractable(false);
    // Remembered because a hide fades the background to 0. With an authored alpha of 0.6, each
    // later show still fades from 0 to 0.6.
    if (engine::Image* bg = _backgroundImg.Get()) _originalBgAlpha = bg->alpha();
}

void Popup::Init(IAudioProvider* audioProvider, HiddenCallback hideCallback) {
    _audioProvider = engine::Ref<IAudioProvider>(audioProvider);
    _popupHiddenCallback = std::move(hideCallback);
}

void Popup::Activate() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetInteractable(true);
}

void Popup::Deactivate() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetInteractable(false);
}

void Popup::Show(bool animate) {
    Transition(*this, animate, &Popup::CreateShowAnimation, &Popup::OnShown);
    // Hide tests the same flag to undo this, so the flag must not change while the pop-up is open.
    if (IAudioProvider* audio = _audioProvider.Get(); audio != nullptr && _muffleSoundsWhileOpen)
        audio->ToggleMuffle(true);
    Sound(true);
    ShowSoundEvent.Raise();
}

void Popup::Hide(bool animate) {
    Deactivate();
    // Kept for IsHiding, which the manager asks when deciding whether a new request needs its own
    // queue entry.
    _hideAnimation = Transition(*this, animate, &Popup::CreateHideAnimation, &Popup::OnHidden);
    if (IAudioProvider* audio = _audioProvider.Get(); audio != nullptr && _muffleSoundsWhileOpen)
        audio->ToggleMuffle(false);
    Sound(false);
    HideSoundEvent.Raise();
}

void Popup::OnShown() {
    Activate();
}

void Popup::OnHidden() {
    // Must precede the callback, which may show this same pop-up again; switching off afterwards
    // would hide it.
    sceneObject().SetActive(false);
    // Runs a copy, since the callback can lead to a new request whose Init replaces the stored
    // function during the call.
    if (HiddenCallback callback = _popupHiddenCallback) callback(*this);
}

engine::Sequence Popup::CreateShowAnimation() {
    // Both builders set this transform as their sequence's target, so this stops whichever show or
    // hide is still running.
    engine::Tweens::Kill(&transform());
    engine::Sequence s = engine::Tweens::NewSequence();
    bool placed = false;
    if (engine::Image* bg = _backgroundImg.Get()) {
        s.Append(UITweens::Fade(*bg, _originalBgAlpha, kDuration).From(0.0f));
        placed = true;
    }
    if (engine::RectTransform* body = _popupRect.Get()) {
        engine::Tween grow =
            engine::TransformTweens::Scale(*body, 1.0f, kDuration).From(0.0f).SetEase(engine::Ease::OutBack);
        // The first tween is appended and the next joined to it, so fade and scaling run together,
        // 0.25 s in total rather than 0.5.
        placed ? s.Join(grow) : s.Append(grow);
        placed = true;
    }
    // With neither image nor body, an empty interval keeps the usual duration.
    if (!placed) s.AppendInterval(kDuration);
    // Interface animations run on unscaled time: a pausing pop-up sets the time scale to 0 as it is shown.
    s.SetTarget(&transform()).SetUpdate(true);
    return s;
}

engine::Sequence Popup::CreateHideAnimation() {
    engine::Tweens::Kill(&transform());
    engine::Sequence s = engine::Tweens::NewSequence();
    bool placed = false;
    if (engine::Image* bg = _backgroundImg.Get()) {
        // No From here: a hide that interrupts a show continues from the current alpha.
        s.Append(UITweens::Fade(*bg, 0.0f, kDuration));
        placed = true;
    }
    if (engine::RectTransform* body = _popupRect.Get()) {
        engine::Tween shrink = engine::TransformTweens::Scale(*body, 0.0f, kDuration).SetEase(engine::Ease::InBack);
        placed ? s.Join(shrink) : s.Append(shrink);
        placed = true;
    }
    if (!placed) s.AppendInterval(kDuration);
    s.SetTarget(&transform()).SetUpdate(true);
    return s;
}

std::shared_ptr<const ICurrenciesSettings> Popup::GetCurrenciesSettings() const {
    return std::make_shared<CurrenciesSettingsCopy>(CurrenciesSettingsCopy::GameDefault(), kCurrencySorting);
}

void Popup::Sound(bool show) {
    IAudioProvider* audio = _audioProvider.Get();
    if (!_playSounds || audio == nullptr) return;
    if (show) {
        audio->PlayDefaultPopupShow();
    } else {
        audio->PlayDefaultPopupHide();
    }
}

void Popup::Reflect(engine::TypeBuilder<Popup>& t) {
    t.Base<ElementBehaviour>()
        .Field("_backgroundImg", &Popup::_backgroundImg)
        .Field("_popupRect", &Popup::_popupRect)
        .Field("_canvasGroup", &Popup::_canvasGroup)
        .Field("_noBackButton", &Popup::_noBackButton)
        .Field("_muffleSoundsWhileOpen", &Popup::_muffleSoundsWhileOpen)
        .Field("_playSounds", &Popup::_playSounds)
        // For a pop-up without a close button of its own: its back button hides it.
        .Method("Hide", &Popup::Hide);
}

namespace {
const engine::TypeRegistrar<Popup> registrar("Popup");
}

}  // namespace vexa
