// `PlayerInput`: the floating touch joystick. A finger that goes down off the interface starts a drag; its offset
// from where it went down is the joystick vector, sent through static events with the taps and pinches.
#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/Finger.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
struct Gesture;
}

namespace vexa {

class PlayerInput : public engine::Component {
public:
    static constexpr float PinchInThreshold = 0.7f;
    static constexpr float PinchOutThreshold = 0.8f;

    // The joystick vector, at most 1 long; sent every frame while a finger drags.
    static engine::Event<engine::Vector2> OnInputChanged;
    static engine::Event<const engine::Finger&> OnInputStarted;
    static engine::Event<> OnInputEnded;
    static engine::Event<> OnPinchIn;
    static engine::Event<> OnPinchOut;
    static engine::Event<bool> OnControlsToggled;
    // A finger went down off the interface.
    static engine::Event<> OnEnvironmentTap;
    // A finger went down anywhere on the screen.
    static engine::Event<> OnScreenTap;

    static bool Enabled() { return _enabled; }
    // False always sends a zero vector and ends the drag; the toggle event fires only on a change.
    static void SetEnabled(bool value);
    // A quarter of the screen width in pixels; a drag of half of it is full deflection.
    static float InputAreaSize();
    static void SendInput(engine::Vector2 input) { OnInputChanged.Raise(input); }

    // The pinch test over a gesture's fingers; reports once until ResetGesture.
    void OnPinch(std::span<const engine::Finger> fingers);
    void ResetGesture() { _waitForInputEnd = false; }
    // A developer aid: the arrow keys or WASD while no finger is down.
    void KeyBoardControls();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<PlayerInput>& t);
    static void ResetForTests();

private:
    bool IsValid(const engine::Finger& finger) const;
    bool HasMultipleFingers() const;
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void OnGesture(const engine::Gesture& gesture);
    void UpdateJoystick(const engine::Finger& finger);

    bool _allowMultiTouch = true;
    bool _firstTouchOnly = true;
    static bool _enabled;
    bool _waitForInputEnd = false;
    bool _subscribed = false;
};

}  // namespace vexa
