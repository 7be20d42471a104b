/*
 * Plays a one-shot result banner as a single tween sequence. Show fills in the text and reward,
 * activates the object and hands over to Animate, which resets the parts and lines up claws,
 * ribbon, reward, pause and fade-out; the completion callback deactivates the object again. A new
 * Show kills the running sequence first, so a banner can be replaced midway. Where the claws,
 * background ribbon or canvas group is not assigned, a pause of equal length takes its step.
 */
#include "game/ui/raids/UIEncounterEndedDisplay.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UITweens.h"
#include "game/core/utils/Colors.h"
#include "game/progression/raids/Encounter.h"
#include "game/ui/raids/UIEncounterRewardDisplay.h"

namespace vexa {

namespace {
constexpr float kClawsDuration = 0.6f;
constexpr float kRibbonDuration = 0.5f;
constexpr float kRibbonFadeDuration = 0.3f;
constexpr float kStayDuration = 0.8f;
constexpr float kFadeOutDuration = 0.3f;

// The alpha is raised at once, while the sequence is being built, not when the fade begins.
// Without it a second showing would start from the zero alpha the last fade left.
engine::Tween FadeFromOpaque(engine::Image& image, float duration) {
    engine::Color opaque = image.color();
    opaque.a = 1.0f;
    image.SetColor(opaque);
    return UITweens::Fade(image, 0.0f, duration).SetEase(engine::Ease::InSine);
}
}  // namespace

void UIEncounterEndedDisplay::Awake() {
    // Authored inactive, it wakes inside its first Show, which must not put it away again.
    if (!_showing) sceneObject().SetActive(false);
}

void UIEncounterEndedDisplay::OnDestroy() {
    // The sequence's callbacks hold this and raw image pointers, so it must not run on after the
    // component is gone.
    _anim.Kill();
}

void UIEncounterEndedDisplay::Show(const Encounter& encounter, bool success) {
    if (engine::Text* title = _titleText.Get()) {
        title->SetText(encounter.Title() + " " + (success ? kCompletedText : kFailedText));
        title->SetColor(success ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : Colors::redText);
    }
    if (UIEncounterRewardDisplay* reward = _rewardDisplay.Get()) reward->Setup(success ? encounter.Reward() : nullptr);
    // Activation may run Awake inside this call; the flag is up just for that long, so that Awake
    // leaves the object active.
    _showing = true;
    sceneObject().SetActive(true);
    _showing = false;
    Animate();
    SoundEffect::Play2D(_showSound.Get(), this);
}

void UIEncounterEndedDisplay::Animate() {
    _anim.Kill();
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (group != nullptr) group->SetAlpha(1.0f);
    engine::Image* ribbon = _backgroundRibbonImage.Get();
    // Hidden here and switched on by a callback after the claws step, so it stays out of sight for
    // the first 0.6 s.
    if (ribbon != nullptr) ribbon->sceneObject().SetActive(false);
    _anim = engine::Tweens::NewSequence();
    _anim.SetTarget(this);
    if (engine::Image* claws = _clawsImage.Get()) {
        claws->SetFillAmount(0.0f);
        _anim.Append(engine::Tweens::To([claws] { return claws->fillAmount(); },
                                        [claws](float f) { claws->SetFillAmount(f); }, 1.0f, kClawsDuration)
                         .SetEase(engine::Ease::InBack)
                         .SetTarget(claws));
    } else {
        _anim.AppendInterval(kClawsDuration);
    }
    if (ribbon != nullptr) {
        _anim.AppendCallback([ribbon] { ribbon->sceneObject().SetActive(true); });
        _anim.Append(
            engine::TransformTweens::Scale(ribbon->transform(), 1.0f, kRibbonDuration).SetEase(engine::Ease::InSine));
    } else {
        _anim.AppendInterval(kRibbonDuration);
    }
    // Joined, so both fades run alongside the ribbon's growth: that step starts at 0.6 s, the
    // fades end at 0.9 s and the ribbon at 1.1 s.
    if (engine::Image* feedback = _feedbackRibbonImage.Get())
        _anim.Join(FadeFromOpaque(*feedback, kRibbonFadeDuration));
    if (engine::Image* claws = _clawsImage.Get()) _anim.Join(FadeFromOpaque(*claws, kRibbonFadeDuration));
    if (UIEncounterRewardDisplay* reward = _rewardDisplay.Get()) {
        engine::Tween shown = reward->CreateShowAnim();
        // An inactive tween is left out. The stay then follows the ribbon directly, from 1.1 s to
        // 1.9 s, and the fade-out ends at 2.2 s.
        if (shown.IsActive()) _anim.Append(shown);
    }
    _anim.AppendInterval(kStayDuration);
    if (group != nullptr) {
        _anim.Append(UITweens::Fade(*group, 0.0f, kFadeOutDuration).SetEase(engine::Ease::InSine));
    } else {
        _anim.AppendInterval(kFadeOutDuration);
    }
    _anim.OnComplete([this] { sceneObject().SetActive(false); });
}

void UIEncounterEndedDisplay::Reflect(engine::TypeBuilder<UIEncounterEndedDisplay>& t) {
    t.Field("_canvasGroup", &UIEncounterEndedDisplay::_canvasGroup)
        .Field("_clawsImage", &UIEncounterEndedDisplay::_clawsImage)
        .Field("_backgroundRibbonImage", &UIEncounterEndedDisplay::_backgroundRibbonImage)
        .Field("_feedbackRibbonImage", &UIEncounterEndedDisplay::_feedbackRibbonImage)
        .Field("_titleText", &UIEncounterEndedDisplay::_titleText)
        .Field("_showSound", &UIEncounterEndedDisplay::_showSound)
        .Field("_rewardDisplay", &UIEncounterEndedDisplay::_rewardDisplay);
}

namespace {
const engine::TypeRegistrar<UIEncounterEndedDisplay> registrar("UIEncounterEndedDisplay");
}

}  // namespace vexa
