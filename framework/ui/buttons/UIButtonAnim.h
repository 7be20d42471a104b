// Press feedback on a button: a tween down while pressed, back up on release or when the finger slides off, with
// the click sounds. The two kinds (move, scale) say what the tweens do.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/buttons/UIButtonAnimSound.h"

namespace vexa {

class UIButtonAnim : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerExitHandler,
                     public engine::IPointerEnterHandler {
public:
    engine::Ease animEase = engine::Ease::OutSine;
    bool ignoreTimeScale = true;
    bool playSounds = true;
    float duration = 0.0f;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void Awake() override;

    void SetTarget(engine::Transform& node);
    void SetTarget(engine::RectTransform& rectangle);
    // The control on the same object, looked up on first use; null when there is none.
    engine::Selectable* Target();
    engine::RectTransform* target() const { return _target.Get(); }
    bool down() const { return _down; }
    bool pointerOnButton() const { return _pointerOnButton; }

    static void Reflect(engine::TypeBuilder<UIButtonAnim>& t);

protected:
    virtual engine::Tween CreateDownAnimation() = 0;
    virtual engine::Tween CreateUpAnimation() = 0;
    // The eased tween, on unscaled time when asked, kept as the running press tween.
    void Run(engine::Tween tween);

    engine::Ref<engine::RectTransform> _target;

private:
    // A control that exists and cannot be pressed; a button-less object always animates.
    bool NotInteractable();
    void Sound(bool down);

    engine::Ref<UIButtonAnimSound> _animSound;
    engine::Tween _activeTween;
    bool _down = false;
    bool _pointerOnButton = false;
    engine::Ref<engine::Selectable> _selectable;
    bool _selectableLooked = false;
};

}  // namespace vexa
