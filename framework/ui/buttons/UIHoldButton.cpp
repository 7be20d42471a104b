#include "framework/ui/buttons/UIHoldButton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

engine::Selectable* UIHoldButton::Target() {
    if (!_selectableLooked) {
        _selectable = engine::Ref<engine::Selectable>(GetComponent<engine::Selectable>());
        _selectableLooked = true;
    }
    return _selectable.Get();
}

bool UIHoldButton::Interactable() {
    engine::Selectable* control = Target();
    return control != nullptr && control->IsInteractable();
}

void UIHoldButton::OnEnable() {
    _interactability = Interactable();
    _down = false;
    _entered = false;
    _activatedBtn = false;
    _holdTimer = 0.0f;
    _interval = holdActivation;
}

void UIHoldButton::OnPointerDown(engine::PointerEventData&) {
    _down = true;
    if (Interactable()) {
        _onDownCalls.Invoke();
        onDown.Raise();
    }
}

void UIHoldButton::OnPointerUp(engine::PointerEventData&) {
    Release();
}

void UIHoldButton::OnPointerEnter(engine::PointerEventData&) {
    _entered = true;
}

void UIHoldButton::OnPointerExit(engine::PointerEventData&) {
    _entered = false;
}

void UIHoldButton::OnApplicationFocus(bool focused) {
    if (!focused) Release();
}

// The interval is kept: a new hold repeats at the pace the last one reached after its first repeat.
void UIHoldButton::Release() {
    if (!_down) return;
    _down = false;
    if (_entered) {
        _onReleaseCalls.Invoke();
        onRelease.Raise();
    }
    _holdTimer = 0.0f;
    _activatedBtn = false;
}

void UIHoldButton::ResetHold() {
    _down = false;
    _activatedBtn = false;
    _holdTimer = 0.0f;
    _interval = holdActivation;
}

void UIHoldButton::Fire() {
    if (Interactable()) {
        _onHoldCalls.Invoke();
        onHold.Raise();
    } else {
        _down = false;
    }
}

void UIHoldButton::Update() {
    const bool interactable = Interactable();
    if (interactable != _interactability) {
        ResetHold();
        _interactability = interactable;
        _onInteractabileChangeCalls.Invoke();
        onInteractabileChange.Raise();
        return;
    }
    if (_down && _entered) _holdTimer += engine::Time::deltaTime();
    if (_activatedBtn) {
        if (_holdTimer > _interval) {
            Fire();
            _holdTimer = std::fmod(_holdTimer, _interval);
            _interval = std::clamp(_interval * holdIncreaseSpeed, holdFastestInerval, holdActivation);
        }
    } else if (_holdTimer > holdActivation) {
        Fire();
        _activatedBtn = true;
        _holdTimer = std::fmod(_holdTimer, holdActivation);
    }
}

void UIHoldButton::Reflect(engine::TypeBuilder<UIHoldButton>& t) {
    t.Field("onDown", &UIHoldButton::_onDownCalls)
        .Field("onHold", &UIHoldButton::_onHoldCalls)
        .Field("onRelease", &UIHoldButton::_onReleaseCalls)
        .Field("onInteractabileChange", &UIHoldButton::_onInteractabileChangeCalls)
        .Field("holdActivation", &UIHoldButton::holdActivation)
        .Field("holdIncreaseSpeed", &UIHoldButton::holdIncreaseSpeed)
        .Field("holdFastestInerval", &UIHoldButton::holdFastestInerval);
}

namespace {
const engine::TypeRegistrar<UIHoldButton> registrar("UIHoldButton");
}

}  // namespace vexa
