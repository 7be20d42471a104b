/*
 * Drives the quest banner: it shows the quest, moves the progress bar, plays the enter and exit
 * sequences and claims a finished quest. Init shows a quest at once, while SetupNew brings it in
 * with the enter animation. UpdateProgress sets a target that Update moves the bar towards. When
 * the bar arrives or the enter animation ends, CheckCompletion may start the exit sequence, and
 * only that sequence's end calls Claim. Claiming can bring the next quest back in through
 * SetupNew, so _claimed guards against claiming the same one twice.
 */
#include "game/ui/quests/UIQuestAnimator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/IAudioResources.h"
#include "audio/Modules/Core/Sounds.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/UITweens.h"
#include "framework/utils/Extensions.h"
#include "game/ui/quests/QuestBannerSubject.h"

namespace vexa {

namespace {

using engine::Ease;

// Any missing link in the chain gives null, and callers then go on without a sound.
const Sounds* GameSounds() {
    Audio* audio = Audio::Instance();
    IAudioResources* resources = audio != nullptr ? audio->Resources() : nullptr;
    return resources != nullptr ? resources->Sounds() : nullptr;
}

// A quest whose target is 0 answers 0/0: it shows as no progress instead of a bar that never settles.
float Finite(float progress) {
    return std::isfinite(progress) ? progress : 0.0f;
}

// Works byte by byte: in the default C locale only ASCII letters change, and the bytes of other
// UTF-8 characters stay as they are.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The x of the target is fixed when the tween is made. The lambdas hold a plain pointer, so the
// tween must not run on after the rect is gone.
engine::Tween AnchoredY(engine::RectTransform& rect, float y, float duration) {
    engine::RectTransform* r = &rect;
    return engine::Tweens::To([r] { return r->anchoredPosition(); },
                              [r](const engine::Vector2& v) { r->SetAnchoredPosition(v); },
                              engine::Vector2(rect.anchoredPosition().x, y), duration);
}

engine::Tween Tint(engine::Image& image, const engine::Color& color, float duration) {
    engine::Image* i = &image;
    return engine::Tweens::To([i] { return i->color(); }, [i](const engine::Color& c) { i->SetColor(c); }, color,
                              duration);
}

void SetAlpha(engine::Image& image, float alpha) {
    engine::Color c = image.color();
    c.a = alpha;
    image.SetColor(c);
}

}  // namespace

void UIQuestAnimator::Init(std::shared_ptr<QuestBannerSubject> processor) {
    _processor = std::move(processor);
    // Claims are recognised by address, and a new view may be allocated where an old one was.
    // Without this reset it could be taken for already claimed.
    _claimed = nullptr;
    if (_processor == nullptr) {
        SetBodyShown(false);
        return;
    }
    SetupStaticInfo();
    // Instant, so the bar starts at its real value, and the check below catches a quest that is
    // already complete.
    UpdateProgress(_processor.get(), true);
    CheckCompletion();
}

void UIQuestAnimator::SetupNew(std::shared_ptr<QuestBannerSubject> processor) {
    _processor = std::move(processor);
    _claimed = nullptr;
    if (_processor != nullptr) {
        ShowNextQuest();
    } else {
        // Setting both values to 0 leaves Update nothing to move. The body is not hidden here,
        // unlike in Init.
        _progressValueCurrent = 0.0f;
        _progressTargetValue = 0.0f;
    }
}

void UIQuestAnimator::ShowNextQuest() {
    if (_processor == nullptr) {
        SetBodyShown(false);
        return;
    }
    // The new quest's bar starts empty; Update fills it once the banner is no longer animating.
    _progressValueCurrent = 0.0f;
    SetupStaticInfo();
    UpdateProgress(_processor.get(), false);
    // Both sequences move and fade the same body, so an old one left running would fight the new
    // one.
    _enterAnimation.Kill();
    _exitAnimation.Kill();
    _enterAnimation = CreateEnterAnimation();
}

void UIQuestAnimator::SetupStaticInfo() {
    if (_processor == nullptr) return;
    const SpriteRef icon = _processor->Icon();
    _iconName = icon.empty() ? _defaultIcon : icon;
    SetBodyShown(true);
    if (engine::Text* text = _descriptionText.Get()) text->SetText(Upper(_processor->Description()));
}

void UIQuestAnimator::UpdateProgress(const QuestBannerSubject* processor, bool instant) {
    if (processor == nullptr) return;
    _progressTargetValue = Finite(processor->GetProgress());
    // Otherwise only the target changes. With the bar at 0.2 and a progress of 0.6, the text
    // changes now while the bar catches up in Update.
    if (instant) _progressValueCurrent = _progressTargetValue;
    RedrawBar();
    if (engine::Text* text = _progressText.Get()) text->SetText(processor->GetProgressStr());
}

void UIQuestAnimator::RedrawBar() {
    // Only the drawn fill is limited. A progress of 1.4 looks full at 1.0, but the value goes on
    // to 1.4 before Update checks for completion.
    if (engine::Image* bar = _progressBar.Get()) bar->SetFillAmount(std::clamp(_progressValueCurrent, 0.0f, 1.0f));
}

void UIQuestAnimator::Update() {
    if (IsAnimating() || Extensions::Approx(_progressValueCurrent, _progressTargetValue)) return;
    const float step = kBarSpeed * engine::Time::deltaTime();
    const float gap = _progressTargetValue - _progressValueCurrent;
    // The last step lands exactly on the target. With a step of 0.02, a gap of 0.05 becomes 0.03,
    // then 0.01, then the target itself. That makes the exact comparison below valid, and copysign
    // lets the bar move down as well as up.
    _progressValueCurrent =
        std::abs(gap) <= step ? _progressTargetValue : _progressValueCurrent + std::copysign(step, gap);
    RedrawBar();
    if (_progressValueCurrent == _progressTargetValue) CheckCompletion();
}

void UIQuestAnimator::CheckCompletion() {
    QuestBannerSubject* processor = _processor.get();
    // An active exit sequence also blocks this, so repeated calls start neither a second sound nor
    // a second claim.
    if (processor == nullptr || !processor->IsCompleted() || _claimed == processor || _exitAnimation.IsActive()) return;
    _progressValueCurrent = _progressTargetValue;
    RedrawBar();
    if (const Sounds* sounds = GameSounds()) SoundEffect::Play2D(sounds->QuestCompleted.Get());
    _exitAnimation = engine::Tweens::NewSequence();
    // Tick and colour change first, then the slide out; the claim waits for the end of both.
    _exitAnimation.Append(CreateCompletionAnimation()).Append(CreateHideAnimation());
    _exitAnimation.OnComplete([this] { OnExitCompleted(); });
}

void UIQuestAnimator::OnExitCompleted() {
    QuestBannerSubject* processor = _processor.get();
    if (processor == nullptr || _claimed == processor) return;
    // Kept alive through the claim: the chain may start the next quest, and with it replace this one, inside it.
    std::shared_ptr<QuestBannerSubject> keep = _processor;
    // Set before the call, not after: a claim that leads to SetupNew clears _claimed for the next
    // quest, and a later assignment would overwrite that. It also stops a nested check from
    // claiming again.
    _claimed = processor;
    keep->Claim();
}

// Replays the entrance for the current quest without changing its texts or bar.
void UIQuestAnimator::Show() {
    sceneObject().SetActive(true);
    _enterAnimation.Kill();
    _exitAnimation.Kill();
    _enterAnimation = CreateEnterAnimation();
}

// Uses the exit slot, so no completion can start while the banner slides away. This path claims
// nothing.
void UIQuestAnimator::Hide() {
    _enterAnimation.Kill();
    _exitAnimation.Kill();
    _exitAnimation = CreateHideAnimation();
    // Deactivated only at the end, so the slide out can be seen.
    _exitAnimation.OnComplete([this] { sceneObject().SetActive(false); });
}

engine::Sequence UIQuestAnimator::CreateEnterAnimation() {
    engine::RectTransform* body = _questProgressRect.Get();
    if (body != nullptr) {
        // The start pose is set now, not when the tweens begin, so the banner is already
        // transparent and out of place during the delay. With a body 100 high it waits at y =
        // -200.
        body->SetLocalScale(engine::Vector3(1.5f));
        body->SetAnchoredPosition(engine::Vector2(0.0f, -2.0f * body->rect().height));
    }
    if (engine::Image* check = _checkmark.Get()) SetAlpha(*check, 0.0f);
    if (engine::Image* background = _background.Get()) background->SetColor(_progressingQuestColor);
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (group != nullptr) group->SetAlpha(0.0f);

    engine::Sequence s = engine::Tweens::NewSequence();
    if (group != nullptr) s.Append(UITweens::Fade(*group, 1.0f, 0.2f).SetEase(Ease::OutBack));
    if (body != nullptr) s.Join(engine::TransformTweens::Scale(*body, 1.25f, 0.25f).SetEase(Ease::OutBack));
    // With all parts set, the fade and first scaling take 0.25 s, the pause 0.5 s and the rise to
    // y = 0 another 0.5 s: 1.25 s after the delay.
    s.AppendInterval(0.5f);
    if (body != nullptr) {
        s.Append(AnchoredY(*body, 0.0f, 0.5f).SetEase(Ease::OutBack));
        s.Join(engine::TransformTweens::Scale(*body, 1.0f, 0.25f).SetEase(Ease::OutBack));
    }
    s.SetDelay(kEnterDelay).SetTarget(&transform());
    s.OnStart([] {
        if (const Sounds* sounds = GameSounds()) SoundEffect::Play2D(sounds->NewQuestAppear.Get());
    });
    // A quest that is complete on arrival is caught here: its bar jumps from empty to full and the
    // exit sequence follows.
    s.OnComplete([this] { CheckCompletion(); });
    return s;
}

engine::Sequence UIQuestAnimator::CreateCompletionAnimation() {
    engine::Sequence s = engine::Tweens::NewSequence();
    if (engine::Image* check = _checkmark.Get()) {
        SetAlpha(*check, 0.0f);
        // The tick starts at three times its size and transparent, then shrinks into place as it
        // fades in.
        check->transform().SetLocalScale(engine::Vector3(3.0f));
        s.Append(engine::TransformTweens::Scale(check->transform(), 1.0f, 0.25f).SetEase(Ease::OutBack));
        s.Join(UITweens::Fade(*check, 1.0f, 0.25f));
    }
    if (engine::Image* background = _background.Get()) s.Join(Tint(*background, _completedQuestColor, 0.25f));
    // Holds the finished look for half a second before the hide animation appended after it.
    s.AppendInterval(0.5f);
    return s;
}

engine::Sequence UIQuestAnimator::CreateHideAnimation() {
    engine::Sequence s = engine::Tweens::NewSequence();
    // The banner leaves upwards, opposite to where it came from: a body 100 high ends at y = 200.
    s.AppendInterval(kHideDelay);
    if (engine::RectTransform* body = _questProgressRect.Get())
        s.Append(AnchoredY(*body, 2.0f * body->rect().height, 0.5f).SetEase(Ease::InBack));
    if (engine::CanvasGroup* group = _canvasGroup.Get())
        s.Join(UITweens::Fade(*group, 0.0f, 0.5f).SetEase(Ease::InBack));
    s.SetTarget(&transform());
    return s;
}

void UIQuestAnimator::SetBodyShown(bool shown) {
    // Switches the body's object, whereas Show and Hide switch the one this component sits on.
    if (engine::RectTransform* body = _questProgressRect.Get()) body->sceneObject().SetActive(shown);
}

// The sequences call back into this object and hold plain pointers to its parts, so they must stop
// before it goes.
void UIQuestAnimator::OnDestroy() {
    _enterAnimation.Kill();
    _exitAnimation.Kill();
}

std::string UIQuestAnimator::descriptionText() const {
    const engine::Text* text = _descriptionText.Get();
    return text != nullptr ? text->text() : std::string();
}

std::string UIQuestAnimator::progressText() const {
    const engine::Text* text = _progressText.Get();
    return text != nullptr ? text->text() : std::string();
}

float UIQuestAnimator::barFill() const {
    const engine::Image* bar = _progressBar.Get();
    // Real fills lie between 0 and 1, so -1 can only mean that there is no bar.
    return bar != nullptr ? bar->fillAmount() : -1.0f;
}

bool UIQuestAnimator::bodyShown() const {
    const engine::RectTransform* body = _questProgressRect.Get();
    // Also false when the body itself is on but a parent is off.
    return body != nullptr && body->sceneObject().activeInHierarchy();
}

void UIQuestAnimator::Reflect(engine::TypeBuilder<UIQuestAnimator>& t) {
    // Covers the parts and authored settings; running state such as _processor, _claimed and the
    // bar values is left out.
    t.Field("_icon", &UIQuestAnimator::_icon)
        .Field("_descriptionText", &UIQuestAnimator::_descriptionText)
        .Field("_progressText", &UIQuestAnimator::_progressText)
        .Field("_progressBar", &UIQuestAnimator::_progressBar)
        .Field("_questProgressRect", &UIQuestAnimator::_questProgressRect)
        .Field("_canvasGroup", &UIQuestAnimator::_canvasGroup)
        .Field("_checkmark", &UIQuestAnimator::_checkmark)
        .Field("_defaultIcon", &UIQuestAnimator::_defaultIcon)
        .Field("_background", &UIQuestAnimator::_background)
        .Field("_progressingQuestColor", &UIQuestAnimator::_progressingQuestColor)
        .Field("_completedQuestColor", &UIQuestAnimator::_completedQuestColor);
}

namespace {
const engine::TypeRegistrar<UIQuestAnimator> registrar("UIQuestAnimator");
}

}  // namespace vexa
