/*
 * Follows each pointer from phase to phase and sends the resulting interface events. Finger
 * callbacks from Input lead to ProcessPointer, which hit tests the position and then updates
 * hover, press, drag or release on the data kept for that pointer id. Handlers run synchronously
 * in the middle of these steps and may call back in, so the order in which state is written and
 * events are sent matters. A static list of enabled systems decides which one reacts to fingers.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
namespace {

// In order of enabling; the last live entry is the current system.
struct EventSystemState {
    std::vector<Ref<EventSystem>> enabled;
};

EventSystemState& State() {
    // Built on first use, so it does not depend on the order of static initialization between
    // source files.
    static EventSystemState s;
    return s;
}

// The nearest object that is at or above both. Null when either is null or they sit in separate
// trees; an object counts as its own ancestor, so a parent and its child give the parent.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    if (a == nullptr || b == nullptr) return nullptr;
    for (Transform* ta = &a->transform(); ta != nullptr; ta = ta->parent()) {
        for (Transform* tb = &b->transform(); tb != nullptr; tb = tb->parent()) {
            if (ta == tb) return &ta->sceneObject();
        }
    }
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::Instance() {
    auto& list = State().enabled;
    std::erase_if(list, [](const Ref<EventSystem>& e) { return e.IsNull(); });
    return list.empty() ? nullptr : list.back().Get();
}

void EventSystem::OnEnable() {
    auto& list = State().enabled;
    // Removing itself first moves a system that is enabled again to the back instead of listing it
    // twice.
    std::erase_if(list, [this](const Ref<EventSystem>& e) { return e.IsNull() || e == this; });
    list.emplace_back(this);
    Input::OnFingerDown.Add(this, &EventSystem::FingerDown);
    Input::OnFingerUpdate.Add(this, &EventSystem::FingerUpdate);
    Input::OnFingerUp.Add(this, &EventSystem::FingerUp);
    InstallInputQuery();
}

void EventSystem::OnDisable() {
    std::erase_if(State().enabled, [this](const Ref<EventSystem>& e) { return e.IsNull() || e == this; });
    Input::OnFingerDown.Remove(this, &EventSystem::FingerDown);
    Input::OnFingerUpdate.Remove(this, &EventSystem::FingerUpdate);
    Input::OnFingerUp.Remove(this, &EventSystem::FingerUp);
    // Drops the state without sending exit or up events. A ProcessPointer call still running keeps
    // its data alive through its own shared pointer.
    pointers_.clear();
}

void EventSystem::InstallInputQuery() {
    // Captures no instance, so the query does not depend on the system that installed it.
    Input::SetPointerOverInterfaceQuery([](Vector2 p) { return IsPointerOverInterface(p); });
}

// Only the current event system acts on fingers, so two in a scene do not click twice.
void EventSystem::FingerDown(const Finger& finger) {
    if (Instance() == this) ProcessPointer(finger.index, finger.screenPosition, PointerPhase::Down);
}

void EventSystem::FingerUpdate(const Finger& finger) {
    if (Instance() == this && !finger.down && finger.screenDelta() != Vector2(0.0f)) {
        ProcessPointer(finger.index, finger.screenPosition, PointerPhase::Move);
    }
}

void EventSystem::FingerUp(const Finger& finger) {
    if (Instance() != this) return;
    // A last move in the frame of the release still drags.
    if (finger.screenDelta() != Vector2(0.0f)) ProcessPointer(finger.index, finger.screenPosition, PointerPhase::Move);
    ProcessPointer(finger.index, finger.screenPosition, PointerPhase::Up);
}

void EventSystem::ResetForTests() {
    // Empties only the shared list; each system's pointers_ and Input subscriptions are left
    // alone.
    State() = EventSystemState{};
}

// The map owns the data: do not keep the returned pointer past the pointer's release or the
// disabling of this system.
const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() ? it->second.get() : nullptr;
}

bool EventSystem::IsPointerOverGameObject() const {
    // Reads the hover state left by the last processed events, without a new hit test.
    for (const auto& [id, data] : pointers_) {
        if (!data->pointerEnter.IsNull()) return true;
    }
    return false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = GetPointerData(pointerId);
    return data != nullptr && !data->pointerEnter.IsNull();
}

bool EventSystem::IsPointerOverInterface(const Vector2& screenPosition) {
    Canvas::ForceUpdateCanvases();
    return CanvasRaycaster::RaycastTop(screenPosition).isValid();
}

void EventSystem::RaycastAll(const Vector2& screenPosition, std::vector<RaycastResult>& results) {
    Canvas::ForceUpdateCanvases();
    CanvasRaycaster::RaycastAll(screenPosition, results);
}

void EventSystem::ProcessPointer(int pointerId, const Vector2& screenPosition, PointerPhase phase) {
    Canvas::ForceUpdateCanvases();
    // The first event of an id inserts an empty slot here, filled just below.
    std::shared_ptr<PointerEventData>& slot = pointers_[pointerId];
    const bool fresh = slot == nullptr;
    if (fresh) {
        slot = std::make_shared<PointerEventData>();
        slot->pointerId = pointerId;
        slot->position = screenPosition;
    }
    // slot refers into the map and dangles once a handler causes the entry to be erased, so
    // everything after this goes through held.
    const std::shared_ptr<PointerEventData> held = slot;
    PointerEventData& data = *held;
    data.Reset();
    // Must come before position is overwritten: from (100, 50) to (104, 47) the delta is (4, -3).
    // A new pointer has no earlier position and gets zero.
    data.delta = fresh ? Vector2(0.0f) : screenPosition - data.position;
    data.position = screenPosition;
    data.pointerCurrentRaycast = CanvasRaycaster::RaycastTop(screenPosition);
    SceneObject* hit = data.pointerCurrentRaycast.gameObject.Get();

    switch (phase) {
        case PointerPhase::Down:
            // A press without a release in between (a lost release): end the first one cleanly.
            if (data.pressed) {
                // Cleared first, so that Release sends the up and any end of drag but no click.
                data.eligibleForClick = false;
                Release(data, hit);
            }
            // Hover comes before the press, so a touch, which had no hover until now, enters an
            // object before pressing it.
            HandleEnterAndExit(data, hit);
            Press(data, hit);
            break;
        case PointerPhase::Move:
            // A touch that is not down is nowhere; a mouse hovers.
            if (IsTouch(pointerId) && !data.pressed) {
                // Also removes the entry this same call may just have created.
                Forget(pointerId, held);
                break;
            }
            HandleEnterAndExit(data, hit);
            if (data.pressed) Drag(data);
            break;
        case PointerPhase::Up:
            // Released before the hover changes, so up and click handlers run before any exit is
            // sent.
            if (data.pressed) Release(data, hit);
            if (IsTouch(pointerId)) {
                HandleEnterAndExit(data, nullptr);
                Forget(pointerId, held);
            } else {
                HandleEnterAndExit(data, hit);
            }
            break;
    }
}

void EventSystem::Forget(int pointerId, const std::shared_ptr<PointerEventData>& data) {
    auto it = pointers_.find(pointerId);
    // Compares the data as well as the id: a handler may have ended this pointer and started
    // another under the same id, and that new entry must stay.
    if (it != pointers_.end() && it->second == data) pointers_.erase(it);
}

void EventSystem::HandleEnterAndExit(PointerEventData& data, SceneObject* newEnter) {
    // Null as well when the hovered object was destroyed, in which case the remaining hovered
    // objects get their exit below.
    SceneObject* oldEnter = data.pointerEnter.Get();
    if (newEnter == nullptr || oldEnter == nullptr) {
        // Leaving the interface (or first coming onto it): every hovered object gets its exit.
        const std::vector<Ref<SceneObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (const auto& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), data, &IPointerExitHandler::OnPointerExit);
        data.pointerEnter.Reset();
        if (newEnter == nullptr) return;
        oldEnter = nullptr;
    }
    // Moving about within one object sends neither exit nor enter.
    if (oldEnter == newEnter) return;
    // Events stop below the shared ancestor: going from one button to its sibling in a panel exits
    // the first and enters the second, while the panel hears nothing.
    SceneObject* commonRoot = CommonRoot(oldEnter, newEnter);
    if (oldEnter != nullptr) {
        for (Transform* t = &oldEnter->transform(); t != nullptr; t = t->parent()) {
            SceneObject* o = &t->sceneObject();
            if (o == commonRoot) break;
            ExecuteEvents::Execute<IPointerExitHandler>(o, data, &IPointerExitHandler::OnPointerExit);
            std::erase_if(data.hovered, [o](const Ref<SceneObject>& h) { return h.IsNull() || h == o; });
        }
    }
    // Set between the two loops: exit handlers still see the old object, enter handlers the new
    // one.
    data.pointerEnter = Ref<SceneObject>(newEnter);
    for (Transform* t = &newEnter->transform(); t != nullptr; t = t->parent()) {
        SceneObject* o = &t->sceneObject();
        if (o == commonRoot) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(o, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(o);
    }
}

void EventSystem::Press(PointerEventData& data, SceneObject* hit) {
    data.pressed = true;
    data.eligibleForClick = true;
    data.delta = Vector2(0.0f);
    data.dragging = false;
    // Set before the handlers run, so that one of them can switch the threshold off for this
    // press.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    SceneObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, data, &IPointerDownHandler::OnPointerDown);
    // Something that only clicks still takes the press.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    const double now = Time::unscaledTime();
    // Time is measured from press to press. A mouse pressing one object at 10.0, 10.2 and 10.6
    // seconds counts 1, 2, then 1 again, as the last gap of 0.4 exceeds the limit.
    if (pressed != nullptr && data.lastPress == pressed && now - data.clickTime < kMultiClickSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = Ref<SceneObject>(pressed);
    data.rawPointerPress = Ref<SceneObject>(hit);
    // Looked up separately from the press, so an ancestor can own the drag while a child holds the
    // press, as with a button in a scrolling list.
    data.pointerDrag = Ref<SceneObject>(ExecuteEvents::GetEventHandler<IDragHandler>(hit));
    if (SceneObject* drag = data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

void EventSystem::Release(PointerEventData& data, SceneObject* hit) {
    SceneObject* pressed = data.pointerPress.Get();
    // Goes to the object that took the press, wherever the pointer is now.
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);
    // A click needs the release over the object that took the press.
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    if (pressed != nullptr && pressed == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, data, &IPointerClickHandler::OnPointerClick);
    }
    data.eligibleForClick = false;
    // Saved before the reset, because the next press compares against it to count clicks.
    data.lastPress = data.pointerPress;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    // Only a drag that really began gets an end, and it comes after the up and the click.
    if (SceneObject* drag = data.pointerDrag.Get(); drag != nullptr && data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
    }
    data.dragging = false;
    data.pointerDrag.Reset();
    data.pressed = false;
}

void EventSystem::Drag(PointerEventData& data) {
    SceneObject* drag = data.pointerDrag.Get();
    if (drag == nullptr || data.delta == Vector2(0.0f)) return;
    if (!data.dragging) {
        // Measured from the press, not from the last move: with a threshold of 10, two moves of 6
        // pixels the same way give 6, then 12, and the second begins the drag. Exactly 10 is
        // enough.
        const float moved = glm::length(data.position - data.pressPosition);
        if (data.useDragThreshold && moved < static_cast<float>(pixelDragThreshold_)) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
        // Execution continues, so the move that begins a drag also delivers its first OnDrag.
        data.dragging = true;
    }
    // A drag taken by another object than the press ends the press without a click.
    if (SceneObject* pressed = data.pointerPress.Get(); pressed != nullptr && pressed != drag) {
        // Happens once per press, since pointerPress is reset here; Release then finds no pressed
        // object and cannot click.
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.lastPress = data.pointerPress;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(drag, data, &IDragHandler::OnDrag);
}

void EventSystem::Reflect(TypeBuilder<EventSystem>& t) {
    // Loading goes through the setter, which raises negative thresholds to 0.
    t.Property("pixelDragThreshold", &EventSystem::pixelDragThreshold, &EventSystem::SetPixelDragThreshold);
}

namespace {
const TypeRegistrar<EventSystem> registrar("EventSystem");
const engine::ProcessReset reset{[] { EventSystem::ResetForTests(); }};
}  // namespace

}  // namespace engine
