// A button that repeats while held: a first repeat after `holdActivation`, then ever faster down to
// `holdFastestInerval`, on game time. A change of the button's interactable state ends the hold.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/EventList.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace vexa {

class UIHoldButton : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler {
public:
    // For listeners in code; the authored calls of the same names run first.
    engine::Event<> onDown;
    engine::Event<> onHold;
    engine::Event<> onRelease;
    engine::Event<> onInteractabileChange;

    float holdActivation = 0.3f;
    float holdIncreaseSpeed = 0.9f;
    float holdFastestInerval = 0.05f;

    void OnEnable() override;
    void Update() override;
    // The finger is gone once the game loses focus, and no release may reach the button: the hold ends as if it
    // was lifted, instead of repeating on when the player comes back.
    void OnApplicationFocus(bool focused) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    // The control on the same object, looked up on first use; null when there is none.
    engine::Selectable* Target();
    float interval() const { return _interval; }
    bool down() const { return _down; }

    static void Reflect(engine::TypeBuilder<UIHoldButton>& t);

private:
    bool Interactable();
    void Release();
    void Fire();
    void ResetHold();

    engine::EventList _onDownCalls;
    engine::EventList _onHoldCalls;
    engine::EventList _onReleaseCalls;
    engine::EventList _onInteractabileChangeCalls;
    float _interval = 1.0f;
    float _holdTimer = 0.0f;
    bool _activatedBtn = false;
    engine::Ref<engine::Selectable> _selectable;
    bool _selectableLooked = false;
    bool _down = false;
    bool _entered = false;
    bool _interactability = false;
    engine::Tween _animation;
};

}  // namespace vexa
