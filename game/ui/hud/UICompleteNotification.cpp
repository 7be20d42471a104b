/*
 * Runs a toast that slides in, can be tapped for a while, slides out and hides itself. Subclasses
 * decide what to listen to, what to display and which target a tap reveals, and they call Show
 * when there is news. Show drops the news if the target is already in view; otherwise it fills the
 * visuals and starts one tween sequence. Both the dropped and the finished toast end in
 * Deactivate, where a subclass can forget its news.
 */
#include "game/ui/hud/UICompleteNotification.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UITweens.h"
#include "framework/utils/Utils.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/camera/CameraShortcuts.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"

namespace vexa {

void UICompleteNotification::Init() {
    if (engine::SceneObject* content = _content.Get()) content->SetActive(false);
    SetTappable(false);
    // The authored position is where the toast comes to rest. It must be read before the first
    // Show, because AnimateShow moves the rect to zero.
    if (engine::RectTransform* rect = engine::RectTransform::Of(transform()))
        _originalAnchorPos = rect->anchoredPosition();
    // Comes last, so a listener that fires at once finds the toast hidden and its resting position
    // known.
    SubscribeListener();
}

void UICompleteNotification::Show() {
    if (TargetOnScreen()) {
        // The player sees it happen: no toast, and the news is dropped.
        _showSequence.Kill();
        // The running sequence is killed first, so its remaining callbacks cannot act on a toast
        // that is already hidden.
        Deactivate();
        return;
    }
    // Visuals are set before the animation, so the toast does not appear with the previous news.
    UpdateVisuals();
    AnimateShow();
    SoundEffect::Play2D(_showSound.Get(), this);
}

void UICompleteNotification::OnClick() {
    CameraShortcuts::Reveal(GetRevealTarget(), kRevealStay);
}

void UICompleteNotification::SetIcon(const SpriteRef& sprite) {
    _iconSprite = sprite;
    // An empty sprite hides the whole icon object, and a later one that is not empty brings it
    // back.
    if (engine::Image* icon = _icon.Get()) icon->sceneObject().SetActive(!sprite.empty());
}

void UICompleteNotification::SetLabel(const std::string& text) {
    if (engine::Text* label = _completionLabel.Get()) label->SetText(text);
}

// Hides only the content object and leaves the sequence alone, so a caller that interrupts a toast
// has to kill the sequence itself.
void UICompleteNotification::Deactivate() {
    if (engine::SceneObject* content = _content.Get()) content->SetActive(false);
}

void UICompleteNotification::OnEnable() {
    CheckShowCachedNotification();
}

void UICompleteNotification::OnDestroy() {
    // The sequence's callbacks capture this object, so it must stop before the object goes away.
    _showSequence.Kill();
    UnsubscribeListener();
}

bool UICompleteNotification::contentShown() const {
    const engine::SceneObject* content = _content.Get();
    return content != nullptr && content->activeSelf();
}

bool UICompleteNotification::tappable() const {
    const engine::Button* button = _button.Get();
    return button != nullptr && button->interactable();
}

std::string UICompleteNotification::label() const {
    const engine::Text* label = _completionLabel.Get();
    return label != nullptr ? label->text() : std::string();
}

// A missing target, level, camera manager or camera counts as not on screen, so in doubt the toast
// is shown. Only the target's position is tested, not its extent.
bool UICompleteNotification::TargetOnScreen() const {
    const engine::Transform* target = GetRevealTarget();
    if (target == nullptr) return false;
    const ILevelServices* level = The::TryLevelServices();
    const CameraManager* cameras = level != nullptr ? level->CameraManager() : nullptr;
    const engine::Camera* camera = cameras != nullptr ? cameras->Main() : nullptr;
    return camera != nullptr && Utils::IsPointVisibleByCamera(target->position(), *camera, 0.0f);
}

void UICompleteNotification::AnimateShow() {
    if (engine::SceneObject* content = _content.Get()) content->SetActive(true);
    SetTappable(false);
    // A second Show during a running toast restarts it; without the kill, two sequences would move
    // the same rect.
    _showSequence.Kill();
    engine::RectTransform* rect = engine::RectTransform::Of(transform());
    if (rect != nullptr) rect->SetAnchoredPosition(engine::Vector2(0.0f));
    engine::CanvasGroup* group = _canvasGroup.Get();

    _showSequence = engine::Tweens::NewSequence();
    _showSequence.AppendInterval(kShowDelay);
    // Insert takes a time from the start of the sequence, while Append continues from its end.
    // This start time lets the fade overlap the slide.
    const float slideIn = kShowDelay;
    if (rect != nullptr)
        _showSequence.Append(UITweens::Move(*rect, _originalAnchorPos, kSlideDuration).SetEase(engine::Ease::OutBack));
    else
        _showSequence.AppendInterval(kSlideDuration);
    if (group != nullptr) _showSequence.Insert(slideIn + kFadeInDelay, UITweens::Fade(*group, 1.0f, kFadeInDuration));
    // Taps are accepted only between the two slides: this callback opens the window once the toast
    // is at rest, and the one after the interval closes it.
    _showSequence.AppendCallback([this] { SetTappable(true); });
    _showSequence.AppendInterval(kTappableDuration);
    _showSequence.AppendCallback([this] { SetTappable(false); });
    // The sum of the steps before the slide out. With a delay of 1, a slide of 0.5 and a tappable
    // time of 3, it would be 4.5. A step added above must be added here too, or the fade out
    // drifts from the slide.
    const float slideOut = kShowDelay + kSlideDuration + kTappableDuration;
    if (rect != nullptr)
        _showSequence.Append(
            UITweens::Move(*rect, engine::Vector2(0.0f), kSlideDuration).SetEase(engine::Ease::InBack));
    else
        _showSequence.AppendInterval(kSlideDuration);
    if (group != nullptr)
        _showSequence.Insert(slideOut + kFadeOutDelay, UITweens::Fade(*group, 0.0f, kFadeOutDuration));
    // The call is virtual, so a subclass's own cleanup runs at the end of the toast as well.
    _showSequence.OnComplete([this] { Deactivate(); });
    _showSequence.SetTarget(this);
}

void UICompleteNotification::SetTappable(bool value) {
    if (engine::Button* button = _button.Get()) button->SetInteractable(value);
}

void UICompleteNotification::Reflect(engine::TypeBuilder<UICompleteNotification>& t) {
    // The resting position, the current sprite and the sequence are left out because they are set
    // at run time.
    t.Field("_content", &UICompleteNotification::_content)
        .Field("_canvasGroup", &UICompleteNotification::_canvasGroup)
        .Field("_button", &UICompleteNotification::_button)
        .Field("_completionLabel", &UICompleteNotification::_completionLabel)
        .Field("_icon", &UICompleteNotification::_icon)
        .Field("_showSound", &UICompleteNotification::_showSound)
        .Method("OnClick", &UICompleteNotification::OnClick);
}

namespace {
const engine::TypeRegistrar<UICompleteNotification> registrar("UICompleteNotification");
}

}  // namespace vexa
