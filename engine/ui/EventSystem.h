// Turns pointer events into interface events by hit testing: enter and exit, down, up, click (press and release on
// the same object), and drags past a small threshold.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UiTypes.h"

namespace engine {

struct Finger;

// The current event system (the most recently enabled) takes the fingers of engine Input as they go down, move
// and up; anything else can feed pointers through ProcessPointer.
class EventSystem : public Component {
public:
    // Mouse-like pointers keep hovering after release; touches (ids 0 and up) leave what they pressed.
    static constexpr int kMousePointerId = -1;
    // A second press within this many seconds on the same object counts as another click.
    static constexpr double kMultiClickSeconds = 0.3;

    static EventSystem* Instance();

    // How far a pressed pointer moves, in pixels, before a drag begins.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels < 0 ? 0 : pixels; }

    void ProcessPointer(int pointerId, const Vector2& screenPosition, PointerPhase phase);

    // Whether any pointer this system tracks is over an interface object (a raycast target).
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;
    // Hit tests now, with or without an event system. Installed as engine Input's over-interface query whenever
    // a canvas or an event system is enabled.
    static bool IsPointerOverInterface(const Vector2& screenPosition);
    static void InstallInputQuery();
    static void RaycastAll(const Vector2& screenPosition, std::vector<RaycastResult>& results);

    // Null for a pointer it does not track (a touch that was released).
    const PointerEventData* GetPointerData(int pointerId) const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<EventSystem>& t);
    static void ResetForTests();

private:
    static bool IsTouch(int pointerId) { return pointerId >= 0; }
    void HandleEnterAndExit(PointerEventData& data, SceneObject* newEnter);
    void Press(PointerEventData& data, SceneObject* current);
    void Release(PointerEventData& data, SceneObject* current);
    void Drag(PointerEventData& data);
    void Forget(int pointerId, const std::shared_ptr<PointerEventData>& data);
    void FingerDown(const Finger& finger);
    void FingerUpdate(const Finger& finger);
    void FingerUp(const Finger& finger);

    int pixelDragThreshold_ = 10;
    // Shared, so that a handler feeding the same pointer again cannot free the data in use.
    std::map<int, std::shared_ptr<PointerEventData>> pointers_;
};

}  // namespace engine
