/*
 * Turns the events polled from the sources into key, mouse and finger state, then raises the
 * finger and gesture events. RunInputPhase drives each frame: it clears the last frame's changes,
 * drops removed sources, polls the rest in order, applies their events and raises the results. All
 * of it shares the one InputState behind State(), which the public getters read between phases.
 * Sources are told apart by slot id, so two of them may use the same touch id.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/input/KeyNames.h"
#include "engine/input/KeyboardState.h"

namespace engine {
namespace {

// The mouse finger's contact id within its source; touch ids of real devices are never this low.
constexpr std::int64_t kMouseTouch = std::numeric_limits<std::int64_t>::min();

// A source with the record needed to undo its input. The id goes into the FingerKey of its
// contacts, so it must stay the same while the slot's index shifts as others are erased.
struct SourceSlot {
    std::uint64_t id = 0;
    std::unique_ptr<IInputSource> source;
    std::bitset<kKeyCodeCount> pressedKeys;  // released for it when the source goes away
    // Set by RemoveSource; the slot itself stays until the next input phase, so indices do not
    // shift while sources are being polled.
    bool retiring = false;
};

struct InputState {
    KeyboardState keyboard;
    FingerTracker fingers;
    std::vector<SourceSlot> sources;
    std::uint64_t nextSourceId = 1;
    std::vector<InputEvent> events;  // reused every frame
    std::function<bool(Vector2)> overInterface;
    Vector2 mousePosition{0.0f};
    bool simulateMouseFinger = true;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
InputState& State() {
    static InputState s;
    return s;
}

// Each message once: the input phase runs every frame and a faulty source repeats itself.
void WarnOnce(const std::string& message) {
    Log::WarningOnce(message, message);
}

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

std::optional<KeyCode> KeyByName(std::string_view name) {
    auto key = KeyNames::Find(name);
    if (!key) {
        WarnOnce("Input: no key is named '" + std::string(name) +
                 "'; use a KeyCode or a name such as \"escape\", \"space\" or \"left shift\".");
    }
    return key;
}

// Relies on the three mouse keys being consecutive in KeyCode: button 2 gives Mouse0 + 2, which is
// Mouse2.
std::optional<KeyCode> MouseKey(int button) {
    if (button < 0 || button > 2) return std::nullopt;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

void PressKey(SourceSlot& slot, KeyCode key) {
    if (!IsValidKeyCode(key)) {
        WarnOnce("Input: a source reported a key outside KeyCode; map the device's key to a KeyCode first.");
        return;
    }
    // The slot is charged with the key only when its press took effect. If two sources press the
    // same key, the second press is refused and the first slot keeps the bit.
    if (State().keyboard.Press(key)) slot.pressedKeys.set(static_cast<std::size_t>(key));
}

void ReleaseKey(KeyCode key) {
    if (!IsValidKeyCode(key)) return;
    State().keyboard.Release(key);
    // A release from one source ends the key for all, so the bit goes from every slot. A stale bit
    // would make a later removal of that slot release a key which another source has since
    // pressed.
    for (SourceSlot& s : State().sources)
        s.pressedKeys.reset(static_cast<std::size_t>(key));
}

// Keys go through ReleaseKey rather than straight out of the bit set, so they show as released in
// this frame.
void ReleaseEverything(SourceSlot& slot, double now) {
    for (std::size_t i = 0; i < kKeyCodeCount; ++i) {
        if (slot.pressedKeys.test(i)) ReleaseKey(static_cast<KeyCode>(i));
    }
    State().fingers.CancelAll(slot.id, now);
}

void ApplyTouch(const SourceSlot& slot, const TouchEvent& e, double now) {
    InputState& s = State();
    const FingerKey key{slot.id, e.touch};
    // This id would build the same FingerKey as the source's own mouse finger, and two contacts
    // would then drive one finger.
    if (e.touch == kMouseTouch) {
        WarnOnce("Input: a source used the mouse finger's reserved touch id; give its contacts other ids.");
        return;
    }
    const bool finite = Finite(e.position);
    if (!finite) WarnOnce("Input: a source reported a position that is not a number; check its coordinate conversion.");
    switch (e.phase) {
        case TouchPhase::Down:
            if (finite) s.fingers.Down(key, e.position, Input::IsPointerOverInterface(e.position), false, now);
            break;
        case TouchPhase::Move:
            if (finite) s.fingers.Move(key, e.position);
            break;
        case TouchPhase::Up:
            // An up must never be lost, or the finger would stay down: without a usable position it ends in place.
            if (const Finger* f = s.fingers.Find(key)) s.fingers.Up(key, finite ? e.position : f->screenPosition, now);
            break;
    }
}

void ApplyMouseButton(SourceSlot& slot, const MouseButtonEvent& e, double now) {
    InputState& s = State();
    // A bad position keeps the last good one, but the button change below still counts, so a
    // release is not lost.
    if (Finite(e.position)) s.mousePosition = e.position;
    if (auto key = MouseKey(e.button)) {
        if (e.down)
            PressKey(slot, *key);
        else
            ReleaseKey(*key);
    }
    if (e.button != 0) return;
    const FingerKey key{slot.id, kMouseTouch};
    // The setting gates the down only. An up is passed on even when simulation was switched off
    // after the press.
    if (e.down && s.simulateMouseFinger) {
        s.fingers.Down(key, s.mousePosition, Input::IsPointerOverInterface(s.mousePosition), true, now);
    } else if (!e.down) {
        s.fingers.Up(key, s.mousePosition, now);
    }
}

void Apply(SourceSlot& slot, const InputEvent& event, double now) {
    InputState& s = State();
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        if (key->down)
            PressKey(slot, key->key);
        else
            ReleaseKey(key->key);
    } else if (const auto* touch = std::get_if<TouchEvent>(&event)) {
        ApplyTouch(slot, *touch, now);
    } else if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
        if (!Finite(move->position)) {
            WarnOnce("Input: a source reported a mouse position that is not a number; check its conversion.");
            return;
        }
        s.mousePosition = move->position;
        s.fingers.Move(FingerKey{slot.id, kMouseTouch}, move->position);
    } else if (const auto* button = std::get_if<MouseButtonEvent>(&event)) {
        ApplyMouseButton(slot, *button, now);
    }
}

// One pass per event kind, so handlers get the downs of all fingers before the first update. A
// finger that went down and up within one frame can appear in both passes.
void RaiseFingerEvents() {
    InputState& s = State();
    if (s.fingers.fingers().empty()) return;
    // A copy, so a handler that adds or removes sources (or resets) cannot pull the fingers from under the raise.
    const std::vector<Finger> snapshot = s.fingers.fingers();
    for (const Finger& f : snapshot)
        if (f.down) Input::OnFingerDown.Raise(f);
    for (const Finger& f : snapshot)
        if (f.isActive) Input::OnFingerUpdate.Raise(f);
    for (const Finger& f : snapshot)
        if (f.up) Input::OnFingerUp.Raise(f);
    for (const Finger& f : snapshot)
        if (f.tap) Input::OnFingerTap.Raise(f);

    // The gesture holds a span over this local vector, so a handler that wants the fingers later
    // has to copy them.
    std::vector<Finger> touching;
    for (const Finger& f : snapshot)
        if (f.isActive) touching.push_back(f);
    if (!touching.empty()) Input::OnGesture.Raise(Gesture::Measure(touching));
}

// A stand-in returned when AddSource is handed nothing, so the caller still gets a usable reference.
class NullSource final : public IInputSource {
public:
    void Poll(std::vector<InputEvent>&) override {}
};

}  // namespace

Event<const Finger&> Input::OnFingerDown;
Event<const Finger&> Input::OnFingerUpdate;
Event<const Finger&> Input::OnFingerUp;
Event<const Finger&> Input::OnFingerTap;
Event<const Gesture&> Input::OnGesture;

// The lambda runs during static initialisation for its side effect, the registration of the input
// phase; the bool only gives it a place to run. As the initialiser of a member it may name the
// private RunInputPhase.
const bool Input::registered_ = [] {
    Systems::Add(FrameSlot::Input, "Input", &Input::RunInputPhase);
    return true;
}();

namespace {
const engine::ProcessReset reset{[] { Input::ResetForTests(); }};
}  // namespace

void Input::RunInputPhase() {
    InputState& s = State();
    // Read once, so everything in this phase carries the same time.
    const double now = Time::unscaledTime();
    // Must come before the removed sources are released: their key ups are recorded in this frame
    // and would be wiped if the clearing came later.
    s.keyboard.BeginFrame();
    s.fingers.BeginFrame();

    for (auto it = s.sources.begin(); it != s.sources.end();) {
        if (!it->retiring) {
            ++it;
            continue;
        }
        // Release first, since the slot holds the id and key bits this needs; the erase then
        // destroys the source.
        ReleaseEverything(*it, now);
        it = s.sources.erase(it);
    }

    // By index: a source may add another while it is polled; the new one waits for the next frame.
    const std::size_t count = s.sources.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Checked again because a source polled earlier in this loop may have removed this one. A
        // source that removes itself while polled still has this poll's events applied.
        if (s.sources[i].retiring) continue;
        // Emptied for each source, so events are applied under the right slot and those collected
        // before a failed poll do not leak into the next.
        s.events.clear();
        try {
            // The source lives on the heap, so it stays put even when Poll adds a source and the
            // slot vector reallocates.
            s.sources[i].source->Poll(s.events);
        } catch (const std::exception& e) {
            WarnOnce(std::string("Input: a source failed while polled and its events this frame were dropped: ") +
                     e.what());
            continue;
        }
        for (const InputEvent& event : s.events)
            Apply(s.sources[i], event, now);
    }
    s.events.clear();

    // Comes after the events, so a mouse finger still down from before the switch is ended in this
    // same phase. Each source has its own mouse finger key, hence the loop.
    if (!s.simulateMouseFinger) {
        for (const SourceSlot& slot : s.sources) {
            s.fingers.Cancel(FingerKey{slot.id, kMouseTouch}, now);
        }
    }
    s.fingers.EndFrame(now);
    // Last, so handlers that query Input see the finished frame, with the events of every polled
    // source applied.
    RaiseFingerEvents();
}

bool Input::GetKey(KeyCode key) {
    return State().keyboard.IsHeld(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return State().keyboard.WentDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return State().keyboard.WentUp(key);
}

bool Input::GetKey(std::string_view name) {
    auto key = KeyByName(name);
    return key && GetKey(*key);
}
bool Input::GetKeyDown(std::string_view name) {
    auto key = KeyByName(name);
    return key && GetKeyDown(*key);
}
bool Input::GetKeyUp(std::string_view name) {
    auto key = KeyByName(name);
    return key && GetKeyUp(*key);
}

bool Input::anyKey() {
    return State().keyboard.anyHeld();
}
bool Input::anyKeyDown() {
    return State().keyboard.anyWentDown();
}

float Input::GetAxisRaw(std::string_view axis) {
    // Either key of a pair counts once, and opposite directions cancel: RightArrow with D gives 1,
    // RightArrow with A gives 1 - 1 = 0. Axis names are matched exactly, including case.
    auto held = [](KeyCode a, KeyCode b) { return GetKey(a) || GetKey(b) ? 1.0f : 0.0f; };
    if (axis == "Horizontal") return held(KeyCode::RightArrow, KeyCode::D) - held(KeyCode::LeftArrow, KeyCode::A);
    if (axis == "Vertical") return held(KeyCode::UpArrow, KeyCode::W) - held(KeyCode::DownArrow, KeyCode::S);
    WarnOnce("Input: no axis is named '" + std::string(axis) + "'; the axes are \"Horizontal\" and \"Vertical\".");
    return 0.0f;
}

Vector2 Input::mousePosition() {
    return State().mousePosition;
}
bool Input::GetMouseButton(int button) {
    auto key = MouseKey(button);
    return key && GetKey(*key);
}
bool Input::GetMouseButtonDown(int button) {
    auto key = MouseKey(button);
    return key && GetKeyDown(*key);
}
bool Input::GetMouseButtonUp(int button) {
    auto key = MouseKey(button);
    return key && GetKeyUp(*key);
}

const std::vector<Finger>& Input::fingers() {
    return State().fingers.fingers();
}

int Input::fingerCount() {
    return State().fingers.touchingCount();
}

const Finger* Input::FindFinger(int index) {
    for (const Finger& f : State().fingers.fingers())
        if (f.index == index) return &f;
    return nullptr;
}

void Input::SetPointerOverInterfaceQuery(std::function<bool(Vector2 screenPoint)> query) {
    State().overInterface = std::move(query);
}

bool Input::IsPointerOverInterface(Vector2 screenPoint) {
    InputState& s = State();
    if (!s.overInterface) return false;
    // This runs in the middle of applying a finger down. An exception let out here would abandon
    // the rest of the input phase, so it becomes a plain "not over the interface".
    try {
        return s.overInterface(screenPoint);
    } catch (const std::exception& e) {
        WarnOnce(std::string("Input: the over-interface query threw, so fingers read as not over the interface: ") +
                 e.what());
    } catch (...) {
        WarnOnce("Input: the over-interface query threw, so fingers read as not over the interface.");
    }
    return false;
}

void Input::SetSimulateMouseFinger(bool simulate) {
    State().simulateMouseFinger = simulate;
}
bool Input::simulateMouseFinger() {
    return State().simulateMouseFinger;
}

void Input::SetTapSettings(TapSettings settings) {
    State().fingers.SetTapSettings(settings);
}
TapSettings Input::tapSettings() {
    return State().fingers.tapSettings();
}

// With no source, the shared NullSource is returned but not put in the list, so it is neither
// polled nor counted, and passing it to RemoveSource matches nothing.
IInputSource& Input::AddSource(std::unique_ptr<IInputSource> source) {
    if (!source) {
        Log::Error("Input::AddSource was given no source; pass a constructed IInputSource.");
        static NullSource none;
        return none;
    }
    InputState& s = State();
    // Taken before the move below, which leaves `source` null.
    IInputSource& added = *source;
    s.sources.push_back(SourceSlot{s.nextSourceId++, std::move(source), {}, false});
    return added;
}

// Matches by address and only marks the slot. A source can therefore remove itself from inside its
// own Poll without being destroyed while it runs; an unknown source changes nothing.
void Input::RemoveSource(const IInputSource& source) {
    for (SourceSlot& slot : State().sources) {
        if (slot.source.get() == &source) slot.retiring = true;
    }
}

std::size_t Input::sourceCount() {
    std::size_t n = 0;
    for (const SourceSlot& slot : State().sources)
        n += slot.retiring ? 0 : 1;
    return n;
}

// Replacing the state destroys the sources at once, without key ups or finger events, and slot ids
// start again at 1. The registration of the input phase is left in place.
void Input::ResetForTests() {
    OnFingerDown.Clear();
    OnFingerUpdate.Clear();
    OnFingerUp.Clear();
    OnFingerTap.Clear();
    OnGesture.Clear();
    State() = InputState{};
}

}  // namespace engine
