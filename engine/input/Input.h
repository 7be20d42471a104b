// The game's input: keys down this frame and held, fingers with their events and gestures, and the sources that
// feed them. Everything updates once a frame at the input phase, before Update.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/Finger.h"
#include "engine/input/FingerTracker.h"
#include "engine/input/Gesture.h"
#include "engine/input/IInputSource.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Input {
public:
    // Keys. The frame's downs and ups last from one input phase to the next.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // By name for developer tools ("escape", "left shift"); an unknown name reads false and is logged once.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool anyKey();
    static bool anyKeyDown();
    // "Horizontal" (right/D minus left/A) and "Vertical" (up/W minus down/S): -1, 0 or 1.
    static float GetAxisRaw(std::string_view axis);

    // The mouse, in screen pixels (origin bottom left, y up).
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Fingers of this frame: touching ones and those released this frame, ascending index. Valid until the next
    // input phase.
    static const std::vector<Finger>& fingers();
    // Fingers touching the screen.
    static int fingerCount();
    // Null when no finger has the index; the pointer lives only within the caller's call.
    static const Finger* FindFinger(int index);

    // Raised each frame at the input phase in this order: downs, updates (every touching finger, every frame),
    // ups, taps, each in ascending finger index; then the gesture of the touching fingers when there is one.
    static Event<const Finger&> OnFingerDown;
    static Event<const Finger&> OnFingerUpdate;
    static Event<const Finger&> OnFingerUp;
    static Event<const Finger&> OnFingerTap;
    static Event<const Gesture&> OnGesture;

    // Asked once per finger, where it goes down, to set `startedOverInterface`. Without a query nothing is over
    // the interface; a query that throws answers false.
    static void SetPointerOverInterfaceQuery(std::function<bool(Vector2 screenPoint)> query);
    static bool IsPointerOverInterface(Vector2 screenPoint);

    // The mouse's left button as a finger (on by default), so a desktop window can play the touch controls.
    // Turning it off releases a mouse finger that is down at the next input phase.
    static void SetSimulateMouseFinger(bool simulate);
    static bool simulateMouseFinger();

    static void SetTapSettings(TapSettings settings);
    static TapSettings tapSettings();

    // Sources are polled in the order added. A removed source stops being polled at once; its held keys and
    // fingers are released at the next input phase, and it is freed then.
    static IInputSource& AddSource(std::unique_ptr<IInputSource> source);
    template <class T, class... A>
    static T& AddSource(A&&... args) {
        return static_cast<T&>(AddSource(std::make_unique<T>(std::forward<A>(args)...)));
    }
    static void RemoveSource(const IInputSource& source);
    static std::size_t sourceCount();

    static void ResetForTests();

private:
    static void RunInputPhase();
    static const bool registered_;
};

}  // namespace engine
