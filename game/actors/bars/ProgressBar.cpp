/*
 * Follows one provider's events and turns them into fades, fill and text. Init stores the
 * provider, shows its state at once and subscribes; OnDisable drops the subscriptions and OnEnable
 * takes them up again for the same provider. Each handler looks the provider up afresh and does
 * nothing if it is gone or says its progress is not shown. OnProgress changes the contents, while
 * the fades in and out go through FadeTo.
 */
#include "game/actors/bars/ProgressBar.h"

#include <cmath>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Saturating.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UITweens.h"
#include "game/actors/bars/IProgressProvider.h"

namespace vexa {

void ProgressBar::Init(IProgressProvider* provider) {
    sceneObject().SetActive(true);
    _progressProvider = provider;
    if (provider != nullptr) {
        if (engine::Image* fill = _fillBar.Get()) fill->SetFillAmount(provider->GetProgress());
        if (engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(provider->CanShowProgress());
    }
    // Needed even after the activation above: an object that was already active gets no OnEnable,
    // and one that was inactive has just subscribed to the previous provider.
    Subscribe();
}

void ProgressBar::Subscribe() {
    // Dropping the old handlers first lets Init and OnEnable both call this without an event being
    // handled twice.
    Unsubscribe();
    IProgressProvider* provider = _progressProvider.Get();
    if (provider == nullptr) return;
    _started = provider->Started.Subscribe([this] { OnStarted(); });
    _progress = provider->Progress.Subscribe([this] { OnProgress(); });
    _completed = provider->Completed.Subscribe([this] { OnEnded(); });
    _canceled = provider->Canceled.Subscribe([this] { OnEnded(); });
}

void ProgressBar::Unsubscribe() {
    _started.Reset();
    _progress.Reset();
    _completed.Reset();
    _canceled.Reset();
}

void ProgressBar::OnEnable() {
    Subscribe();
}

void ProgressBar::Start() {
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetWorldCamera(engine::Camera::main());
}

void ProgressBar::OnDisable() {
    Unsubscribe();
}

void ProgressBar::OnStarted() {
    IProgressProvider* provider = _progressProvider.Get();
    if (provider == nullptr || !provider->CanShowProgress()) return;
    FadeTo(1.0f);
}

// The seconds are rounded up: 2.1 left reads "3s", and "0s" appears only once no time is left.
void ProgressBar::OnProgress() {
    IProgressProvider* provider = _progressProvider.Get();
    if (provider == nullptr || !provider->CanShowProgress()) return;
    if (engine::Image* fill = _fillBar.Get()) fill->SetFillAmount(provider->GetProgress());
    // Saturated: a process with no end reports the largest float.
    if (engine::Text* timer = _timerText.Get())
        timer->SetText(std::to_string(engine::Saturating::Narrow<int>(std::ceil(provider->TimeLeft()))) + "s");
}

void ProgressBar::OnEnded() {
    IProgressProvider* provider = _progressProvider.Get();
    if (provider == nullptr || !provider->CanShowProgress()) return;
    FadeTo(0.0f);
}

void ProgressBar::FadeTo(float alpha) {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) return;
    // A fade still running would go on pulling the alpha to its old target, so a start soon after
    // an end would leave two tweens working against each other.
    engine::Tweens::Kill(group);
    UITweens::Fade(*group, alpha, kFadeDuration).SetEase(engine::Ease::Linear);
}

void ProgressBar::Reflect(engine::TypeBuilder<ProgressBar>& t) {
    t.Field("_canvas", &ProgressBar::_canvas)
        .Field("_canvasGroup", &ProgressBar::_canvasGroup)
        .Field("_fillBar", &ProgressBar::_fillBar)
        .Field("_timerText", &ProgressBar::_timerText);
}

namespace {
const engine::TypeRegistrar<ProgressBar> registrar("ProgressBar");
}

}  // namespace vexa
