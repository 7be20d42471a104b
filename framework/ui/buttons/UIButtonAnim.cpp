#include "framework/ui/buttons/UIButtonAnim.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/core/CoreServices.h"
#include "framework/ui/UIManager.h"

namespace vexa {

engine::Selectable* UIButtonAnim::Target() {
    if (!_selectableLooked) {
        _selectable = engine::Ref<engine::Selectable>(GetComponent<engine::Selectable>());
        _selectableLooked = true;
    }
    return _selectable.Get();
}

bool UIButtonAnim::NotInteractable() {
    engine::Selectable* control = Target();
    return control != nullptr && !control->IsInteractable();
}

void UIButtonAnim::Awake() {
    if (_target.Get() == nullptr) _target = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(transform()));
}

void UIButtonAnim::SetTarget(engine::Transform& node) {
    _target = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(node));
}

void UIButtonAnim::SetTarget(engine::RectTransform& rectangle) {
    _target = engine::Ref<engine::RectTransform>(&rectangle);
}

void UIButtonAnim::Run(engine::Tween tween) {
    _activeTween.Kill();
    if (!tween.IsActive()) return;
    tween.SetEase(animEase).SetUpdate(ignoreTimeScale);
    _activeTween = tween;
}

void UIButtonAnim::OnPointerDown(engine::PointerEventData&) {
    if (NotInteractable()) return;
    _activeTween.Kill();
    Run(CreateDownAnimation());
    _down = true;
    Sound(true);
}

void UIButtonAnim::OnPointerUp(engine::PointerEventData&) {
    if (NotInteractable()) return;
    _down = false;
    _activeTween.Kill();
    Run(CreateUpAnimation());
    Sound(false);
}

void UIButtonAnim::OnPointerEnter(engine::PointerEventData&) {
    _pointerOnButton = true;
    if (NotInteractable() || !_down) return;
    _activeTween.Kill();
    Run(CreateDownAnimation());
}

void UIButtonAnim::OnPointerExit(engine::PointerEventData&) {
    _pointerOnButton = false;
    if (NotInteractable() || !_down) return;
    _activeTween.Kill();
    Run(CreateUpAnimation());
}

void UIButtonAnim::Sound(bool down) {
    if (!playSounds) return;
    if (_animSound.Get() == nullptr) _animSound = engine::Ref<UIButtonAnimSound>(GetComponent<UIButtonAnimSound>());
    if (UIButtonAnimSound* sound = _animSound.Get()) {
        if (!_pointerOnButton) return;
        if (down) {
            sound->PlayClickDown();
        } else {
            sound->PlayClickUp();
        }
        return;
    }
    UIManager* manager = CoreServices::TryUIManager();
    IAudioProvider* audio = manager != nullptr ? manager->AudioProvider() : nullptr;
    if (audio == nullptr) return;
    if (down) {
        audio->PlayClickDown();
    } else {
        audio->PlayClickUp();
    }
}

void UIButtonAnim::Reflect(engine::TypeBuilder<UIButtonAnim>& t) {
    t.Field("animEase", &UIButtonAnim::animEase)
        .Field("ignoreTimeScale", &UIButtonAnim::ignoreTimeScale)
        .Field("playSounds", &UIButtonAnim::playSounds)
        .Field("duration", &UIButtonAnim::duration)
        .Field("target", &UIButtonAnim::_target)
        .Field("_animSound", &UIButtonAnim::_animSound);
}

namespace {
const engine::TypeRegistrar<UIButtonAnim> registrar("UIButtonAnim");
}

}  // namespace vexa
