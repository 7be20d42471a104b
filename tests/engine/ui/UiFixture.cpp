/*
 * Implements the shared setup for interface tests: a screen of fixed size, an event system, boxes
 * placed by their bottom-left corner, and pointer input handed straight to the event system.
 * Recorders attached to objects write into one common log, so a test can check the order of events
 * across several objects.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/app/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/PointerEventData.h"

namespace vexa::test::ui {

using engine::RectTransform;
using engine::Vector2;

void PointerRecorder::OnDrag(engine::PointerEventData& e) {
    Note("drag");
    dragDeltas.push_back(e.delta);
}

void PointerRecorder::Note(const char* kind) {
    // A recorder that was not attached through Record has no log and writes nothing here, though
    // drag deltas are still kept.
    if (log) log->push_back(std::string(kind) + ":" + sceneObject().name());
}

void UiFixture::SetUp() {
    // The base sets up first, before anything touches the screen or creates objects.
    EngineFixture::SetUp();
    engine::Screen::SetResolution(1080, 1920);
    events_ = engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}

engine::Canvas* UiFixture::MakeCanvas(const std::string& name, int sortingOrder) {
    RectTransform* rect = RectTransform::Create(name);
    auto* canvas = rect->sceneObject().AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

RectTransform* UiFixture::Box(const std::string& name, engine::Transform& parent, float x, float y, float w, float h) {
    RectTransform* rect = RectTransform::Create(name, &parent);
    // Anchors and pivot all at 0 make the anchored position the offset between the two bottom-left
    // corners, and the size delta the full size.
    rect->SetValues({Vector2(0.0f), Vector2(0.0f), Vector2(0.0f), Vector2(x, y), Vector2(w, h)});
    return rect;
}

engine::Image* UiFixture::ImageBox(const std::string& name, engine::Transform& parent, float x, float y, float w,
                                   float h) {
    return Box(name, parent, x, y, w, h)->sceneObject().AddComponent<engine::Image>();
}

PointerRecorder* UiFixture::Record(engine::SceneObject& object) {
    auto* r = object.AddComponent<PointerRecorder>();
    r->log = log_;
    return r;
}

void UiFixture::Feed(float x, float y, engine::PointerPhase phase, int pointer) {
    // Needs the event system made in SetUp.
    events_->ProcessPointer(pointer, Vector2(x, y), phase);
}

std::string UiFixture::TopAt(float x, float y) {
    // Brings the layout up to date first, since boxes may have been placed with no frame run
    // since.
    engine::Canvas::ForceUpdateCanvases();
    const engine::RaycastResult hit = engine::CanvasRaycaster::RaycastTop(Vector2(x, y));
    return hit.isValid() ? hit.gameObject->name() : "";
}

}  // namespace vexa::test::ui
