/*
 * Turns finger events into static joystick, tap and pinch events that other code can follow
 * without a reference to this component. Finger down and up mark the start and end of a drag,
 * while Update sends the drag vector every frame in between. Pinches come from the gesture event
 * and are reported once until the wait flag is cleared. The enabled flag is static too, so it
 * outlives a single component.
 */
#include "game/actors/player/PlayerInput.h"

#include "engine/app/Screen.h"
#include "engine/core/ProcessState.h"
#include "engine/input/Gesture.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

namespace {
const engine::ProcessReset reset{[] { PlayerInput::ResetForTests(); }};
}

engine::Event<engine::Vector2> PlayerInput::OnInputChanged;
engine::Event<const engine::Finger&> PlayerInput::OnInputStarted;
engine::Event<> PlayerInput::OnInputEnded;
engine::Event<> PlayerInput::OnPinchIn;
engine::Event<> PlayerInput::OnPinchOut;
engine::Event<bool> PlayerInput::OnControlsToggled;
engine::Event<> PlayerInput::OnEnvironmentTap;
engine::Event<> PlayerInput::OnScreenTap;
bool PlayerInput::_enabled = true;

void PlayerInput::SetEnabled(bool value) {
    if (!value) {
        SendInput(engine::Vector2(0.0f));
        OnInputEnded.Raise();
    }
    if (value == _enabled) return;
    // Set before the event is raised, so a listener that reads Enabled() sees the new value.
    _enabled = value;
    OnControlsToggled.Raise(value);
}

float PlayerInput::InputAreaSize() {
    return static_cast<float>(engine::Screen::width()) * 0.25f;
}

void PlayerInput::Awake() {
    // The static flag may still be false from an earlier component; the toggle event fires here
    // only in that case.
    SetEnabled(true);
    engine::Input::OnFingerDown.Add(this, &PlayerInput::OnFingerDown);
    engine::Input::OnFingerUp.Add(this, &PlayerInput::OnFingerUp);
    engine::Input::OnGesture.Add(this, &PlayerInput::OnGesture);
    _subscribed = true;
}

void PlayerInput::OnDestroy() {
    // A component that never woke, or was already destroyed, has nothing to remove.
    if (!_subscribed) return;
    engine::Input::OnFingerDown.Remove(this, &PlayerInput::OnFingerDown);
    engine::Input::OnFingerUp.Remove(this, &PlayerInput::OnFingerUp);
    engine::Input::OnGesture.Remove(this, &PlayerInput::OnGesture);
    _subscribed = false;
}

bool PlayerInput::IsValid(const engine::Finger& finger) const {
    // A finger in its release frame no longer touches; it counts as it was while it did.
    return _enabled && (finger.isActive || finger.up) && !finger.startedOverInterface;
}

bool PlayerInput::HasMultipleFingers() const {
    // With multi-touch allowed this is false for any number of fingers: the joystick keeps working
    // and OnPinch returns at once.
    return !_allowMultiTouch && engine::Input::fingerCount() > 1;
}

void PlayerInput::OnFingerDown(const engine::Finger& finger) {
    const engine::Vector2 p = finger.screenPosition;
    // Positions exactly on the screen edge still count as on the screen.
    if (p.x < 0.0f || p.x > static_cast<float>(engine::Screen::width()) || p.y < 0.0f ||
        p.y > static_cast<float>(engine::Screen::height()))
        return;
    // Both taps are raised before the validity check, so they also fire while the controls are
    // disabled.
    if (!finger.startedOverInterface) OnEnvironmentTap.Raise();
    OnScreenTap.Raise();
    if (!IsValid(finger)) return;
    if (!HasMultipleFingers()) {
        OnInputStarted.Raise(finger);
    } else {
        // A second finger ends the drag.
        _waitForInputEnd = false;
        OnInputEnded.Raise();
    }
}

void PlayerInput::OnFingerUp(const engine::Finger& finger) {
    if (IsValid(finger)) OnInputEnded.Raise();
}

void PlayerInput::Update() {
    for (const engine::Finger& finger : engine::Input::fingers()) {
        if (finger.startedOverInterface || !finger.isActive) continue;
        UpdateJoystick(finger);
        // Stops after the first finger that qualifies. Otherwise each such finger sends its own
        // vector in the same frame, and the last one sent arrives last.
        if (_firstTouchOnly) break;
    }
}

void PlayerInput::UpdateJoystick(const engine::Finger& finger) {
    if (!IsValid(finger) || HasMultipleFingers()) return;
    const float size = InputAreaSize();
    // Guards the division below when the screen has no width.
    if (size <= 0.0f) return;
    // On a screen 1080 pixels wide the area is 270, so a drag of 54 pixels gives length 0.4 and
    // one of 135 gives 1. Longer drags keep their direction and are cut to length 1.
    engine::Vector2 vector = 2.0f * (finger.screenPosition - finger.startScreenPosition) / size;
    if (glm::length(vector) > 1.0f) vector = glm::normalize(vector);
    SendInput(vector);
}

void PlayerInput::OnGesture(const engine::Gesture& gesture) {
    OnPinch(gesture.fingers);
}

void PlayerInput::OnPinch(std::span<const engine::Finger> fingers) {
    if (!HasMultipleFingers() || _waitForInputEnd || fingers.size() < 2) return;
    const float now = glm::distance(fingers[0].screenPosition, fingers[1].screenPosition);
    const float start = glm::distance(fingers[0].startScreenPosition, fingers[1].startScreenPosition);
    // Both distances are divisors below, so fingers on the same point are ignored.
    if (start <= 0.0f || now <= 0.0f) return;
    // Fingers that start 200 pixels apart pinch in below 140 and pinch out above 250, since 200 /
    // 250 is 0.8. Between those distances nothing is reported and the test runs again on the next
    // gesture.
    if (now / start < PinchInThreshold) {
        OnPinchIn.Raise();
        _waitForInputEnd = true;
    } else if (start / now < PinchOutThreshold) {
        OnPinchOut.Raise();
        _waitForInputEnd = true;
    }
}

void PlayerInput::KeyBoardControls() {
    if (engine::Input::fingerCount() > 0) return;
    engine::Vector2 axes(engine::Input::GetAxisRaw("Horizontal"), engine::Input::GetAxisRaw("Vertical"));
    if (glm::length(axes) <= 1e-5f) return;
    // Normalized so that a diagonal, (1, 1), is no faster than a single axis.
    SendInput(glm::normalize(axes));
}

void PlayerInput::ResetForTests() {
    // Written directly rather than through SetEnabled, so a reset raises no events.
    _enabled = true;
    OnInputChanged.Clear();
    OnInputStarted.Clear();
    OnInputEnded.Clear();
    OnPinchIn.Clear();
    OnPinchOut.Clear();
    OnControlsToggled.Clear();
    OnEnvironmentTap.Clear();
    OnScreenTap.Clear();
}

void PlayerInput::Reflect(engine::TypeBuilder<PlayerInput>& t) {
    t.Field("_allowMultiTouch", &PlayerInput::_allowMultiTouch).Field("_firstTouchOnly", &PlayerInput::_firstTouchOnly);
}

namespace {
const engine::TypeRegistrar<PlayerInput> registrar("PlayerInput");
}

}  // namespace vexa
