// One-finger vertical drags anywhere off the interface, sent as static input events. All state is shared: every
// instance listens to the same fingers, so two instances raise each event twice.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
struct Finger;
}

namespace vexa {

class DragControls : public engine::Component {
public:
    // The drag's vertical screen movement since the last frame, in pixels (0 when it ends).
    static engine::Event<float> OnInputChanged;
    // Where the finger went down, in screen pixels.
    static engine::Event<engine::Vector2> OnInputStarted;
    static engine::Event<> OnInputEnded;
    static engine::Event<bool> OnControlsToggled;

    static bool Enabled() { return _enabled; }
    // False always sends zero input and ends the drag, even when already off; the toggle event fires on a change.
    static void SetEnabled(bool value);
    static void SendInput(engine::Vector2 input) { OnInputChanged.Raise(input.y); }
    static void EndInput();

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<DragControls>& t);
    static void ResetForTests();

private:
    static bool Counts(const engine::Finger& finger);
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUpdate(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);

    static bool _enabled;
    bool _subscribed = false;
};

}  // namespace vexa
