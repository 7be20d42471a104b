/*
 * Filters the engine's finger events and passes on those that count as a drag through static
 * events. A drag runs from OnInputStarted through OnInputChanged for each finger update to
 * EndInput. Each instance subscribes in Awake and unsubscribes in OnDestroy, while the on/off
 * switch and the outgoing events are shared by all instances.
 */
#include "framework/scene/DragControls.h"

#include "engine/core/ProcessState.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

engine::Event<float> DragControls::OnInputChanged;
engine::Event<engine::Vector2> DragControls::OnInputStarted;
engine::Event<> DragControls::OnInputEnded;
engine::Event<bool> DragControls::OnControlsToggled;
bool DragControls::_enabled = true;

void DragControls::SetEnabled(bool value) {
    // This runs before _enabled changes, so a listener that asks Enabled() during these two events
    // still sees the old value.
    if (!value) {
        SendInput(engine::Vector2(0.0f));
        OnInputEnded.Raise();
    }
    if (value == _enabled) return;
    // Stored before the event is raised, so that listeners reading Enabled() get the new value.
    _enabled = value;
    OnControlsToggled.Raise(value);
}

// The end is raised before the zero input, the reverse of SetEnabled(false), so listeners must
// accept a change of 0 after the end.
void DragControls::EndInput() {
    OnInputEnded.Raise();
    SendInput(engine::Vector2(0.0f));
}

void DragControls::Awake() {
    engine::Input::OnFingerDown.Add(this, &DragControls::OnFingerDown);
    engine::Input::OnFingerUpdate.Add(this, &DragControls::OnFingerUpdate);
    engine::Input::OnFingerUp.Add(this, &DragControls::OnFingerUp);
    _subscribed = true;
}

void DragControls::OnDestroy() {
    // Without a completed Awake there is nothing to remove; clearing the flag below makes a second
    // call harmless too.
    if (!_subscribed) return;
    engine::Input::OnFingerDown.Remove(this, &DragControls::OnFingerDown);
    engine::Input::OnFingerUpdate.Remove(this, &DragControls::OnFingerUpdate);
    engine::Input::OnFingerUp.Remove(this, &DragControls::OnFingerUp);
    _subscribed = false;
}

bool DragControls::Counts(const engine::Finger& finger) {
    // A finger in its release frame no longer touches; it counts as it was while it did.
    return _enabled && (finger.isActive || finger.up) && !finger.startedOverInterface;
}

void DragControls::OnFingerDown(const engine::Finger& finger) {
    if (!Counts(finger)) return;
    // A second finger ends the drag.
    if (engine::Input::fingerCount() > 1) {
        // EndInput is raised here even if the first finger began over the interface and so never
        // started a drag.
        EndInput();
        return;
    }
    OnInputStarted.Raise(finger.startScreenPosition);
}

void DragControls::OnFingerUpdate(const engine::Finger& finger) {
    if (Counts(finger)) OnInputChanged.Raise(finger.screenDelta().y);
}

void DragControls::OnFingerUp(const engine::Finger& finger) {
    if (Counts(finger)) EndInput();
}

// Nothing is authored per instance; the type is still registered by name.
void DragControls::Reflect(engine::TypeBuilder<DragControls>&) {}

// Drops the outgoing events' listeners and switches the controls on again; live instances keep
// their subscriptions to engine::Input.
void DragControls::ResetForTests() {
    _enabled = true;
    OnInputChanged.Clear();
    OnInputStarted.Clear();
    OnInputEnded.Clear();
    OnControlsToggled.Clear();
}

namespace {
const engine::TypeRegistrar<DragControls> registrar("DragControls");
const engine::ProcessReset reset{[] { DragControls::ResetForTests(); }};
}  // namespace

}  // namespace vexa
