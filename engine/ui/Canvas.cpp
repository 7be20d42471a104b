/*
 * Keeps a process-wide list of enabled canvases and, at each canvas update, fits the outermost
 * ones to the screen or their camera before queued layouts run. OnEnable and OnDisable keep that
 * list and the UiNodeRegistry in step, and the update relies on both: the list says which canvases
 * to visit, the registry whether another stands above. Camera and pixel size queries climb to the
 * root canvas first, because a nested canvas's own render mode and camera have no say in them.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNodeRegistry.h"

namespace engine {
namespace {

struct CanvasState {
    // In the order they were enabled, each at most once; null entries are swept out by
    // ActiveCanvases and OnDisable.
    std::vector<Ref<Canvas>> canvases;
    // Set while ForceUpdateCanvases runs, so a call made from inside a layout returns at once
    // instead of recursing.
    bool updating = false;
};

// Built on first use, so it does not depend on the order in which static objects are initialized.
CanvasState& State() {
    static CanvasState s;
    return s;
}

// Canvas sizes are divided by the factor, so zero, negatives, NaN and infinity are all refused.
bool Usable(float factor) {
    return std::isfinite(factor) && factor > 0.0f;
}

}  // namespace

float Canvas::scaleFactor() const {
    return scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
    if (!Usable(factor)) {
        Log::Warning("Canvas '" + sceneObject().name() + "': a scale factor must be above zero; got " +
                         std::to_string(factor) + ". The canvas keeps " + std::to_string(scaleFactor_) + ".",
                     this);
        return;
    }
    scaleFactor_ = factor;
}

// Asks whether canvases above are enabled, not whether they are active, so a disabled canvas above
// leaves this one a root.
bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (const Canvas* c = t->sceneObject().GetComponent<Canvas>(); c != nullptr && c->enabled()) return false;
    }
    return true;
}

bool Canvas::HasActiveCanvasAbove() const {
    // Above an active canvas every canvas that is enabled is active too, so the registry knows them all.
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        const UiNodeRegistry::Node* node = UiNodeRegistry::Find(t->sceneObject());
        if (node != nullptr && !node->canvas.IsNull()) return true;
    }
    return false;
}

Canvas* Canvas::rootCanvas() const {
    // The climb goes on to the top, overwriting `root`, so the outermost canvas wins; Of stops at
    // the nearest. This canvas is the answer when none is above, even if it is disabled itself.
    const Canvas* root = this;
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (const Canvas* c = t->sceneObject().GetComponent<Canvas>(); c != nullptr && c->enabled()) root = c;
    }
    return const_cast<Canvas*>(root);
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode_) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root->worldCamera_.Get();
        case RenderMode::WorldSpace:
            return root->worldCamera_ ? root->worldCamera_.Get() : Camera::main();
    }
    return nullptr;
}

Vector2 Canvas::pixelSize() const {
    const Canvas* root = rootCanvas();
    // A camera canvas with no camera falls through to the full screen size.
    if (root->renderMode_ == RenderMode::ScreenSpaceCamera) {
        if (const Camera* camera = root->worldCamera_.Get())
            return Vector2(camera->pixelWidth(), camera->pixelHeight());
    }
    return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Canvas* Canvas::Of(const Transform& node) {
    for (const Transform* t = &node; t != nullptr; t = t->parent()) {
        if (Canvas* c = t->sceneObject().GetComponent<Canvas>(); c != nullptr && c->enabled()) return c;
    }
    return nullptr;
}

Camera* Canvas::EventCameraOf(const Transform& node) {
    const Canvas* c = Of(node);
    return c != nullptr ? c->eventCamera() : nullptr;
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(transform());
}

void Canvas::UpdateRootRect() {
    RectTransform* rect = rectTransform();
    if (rect == nullptr) {
        Log::WarningOnce("Canvas: no RectTransform",
                         "Canvas '" + sceneObject().name() +
                             "' is on an object without a RectTransform, so nothing on it is laid out or hit; make "
                             "the object with RectTransform::Create or give it a \"rect\" in content.",
                         this);
        return;
    }
    if (renderMode_ == RenderMode::WorldSpace) return;  // placed and sized as authored
    const Vector2 pixels = pixelSize();
    const UiNodeRegistry::Node* node = UiNodeRegistry::Find(sceneObject());
    if (const CanvasScaler* scaler = node != nullptr ? node->scaler.Get() : nullptr) {
        const float factor = scaler->ComputeScaleFactor(pixels);
        // An unusable result leaves the last good factor in place, which keeps the division below
        // valid.
        if (Usable(factor)) scaleFactor_ = factor;
    }
    RectValues v = rect->values();
    // With both anchors on one point, sizeDelta is the whole size rather than a difference from
    // the parent's.
    v.anchorMin = v.anchorMax = Vector2(0.0f);
    v.pivot = Vector2(0.5f);
    // 1920 x 1080 pixels at a factor of 1.5 make 1280 x 720 canvas units.
    v.sizeDelta = pixels / scaleFactor_;
    rect->SetValues(v);

    // These values serve an overlay, or a camera canvas without a camera: centred on the pixel
    // area, with one world unit to a pixel.
    Vector3 position(pixels * 0.5f, 0.0f);
    Quaternion rotation(1.0f, 0.0f, 0.0f, 0.0f);
    float unit = scaleFactor_;
    if (const Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr) {
        // The height the camera sees at the canvas plane. A perspective camera with a 60 degree
        // field of view and a plane 100 away sees 2 * 100 * tan(30 degrees), about 115.5 units.
        const float viewHeight = camera->orthographic
                                     ? 2.0f * camera->orthographicSize
                                     : 2.0f * planeDistance_ * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
        position = camera->transform().position() + camera->transform().forward() * planeDistance_;
        rotation = camera->transform().rotation();
        // Makes the canvas height fill the view: 115.5 over 720 canvas units is about 0.16 world
        // units each.
        unit = viewHeight / v.sizeDelta.y;
    }
    // Only real changes: every change walks the whole tree below.
    if (rect->position() != position) rect->SetPosition(position);
    if (rect->rotation() != rotation) rect->SetRotation(rotation);
    const Vector3 parentScale = rect->parent() != nullptr ? rect->parent()->lossyScale() : Vector3(1.0f);
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    // Local scale is relative to the parent, so the parent's world scale is divided out: under a
    // parent scaled by 2, a unit of 1 becomes 0.5. A zero parent axis leaves the unit as it is
    // instead of giving infinity.
    const Vector3 scale(div(unit, parentScale.x), div(unit, parentScale.y), div(unit, parentScale.z));
    if (rect->localScale() != scale) rect->SetLocalScale(scale);
}

void Canvas::ForceUpdateCanvases() {
    CanvasState& s = State();
    if (s.updating) return;
    s.updating = true;
    // The loop walks a separate vector, so a canvas enabled meanwhile can grow the list without
    // breaking it. Roots come before ProcessDirty so that layouts work from the new sizes.
    for (Canvas* c : ActiveCanvases()) {
        if (!c->HasActiveCanvasAbove()) c->UpdateRootRect();
    }
    LayoutRebuilder::ProcessDirty();
    s.updating = false;
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    CanvasState& s = State();
    // Null entries go first, because the loop below calls through each Ref.
    std::erase_if(s.canvases, [](const Ref<Canvas>& c) { return c.IsNull(); });
    std::vector<Canvas*> out;
    out.reserve(s.canvases.size());
    for (const auto& c : s.canvases) {
        if (c->isActiveAndEnabled()) out.push_back(c.Get());
    }
    return out;
}

void Canvas::OnEnable() {
    CanvasState& s = State();
    bool known = false;
    for (const auto& c : s.canvases)
        known = known || c == this;
    // A second entry would have the canvas fitted twice in each update.
    if (!known) s.canvases.emplace_back(this);
    // Must come before UpdateRootRect, which finds the canvas's scaler through the registry.
    UiNodeRegistry::Add(*this);
    // A root is fitted at once rather than waiting for the next update.
    if (isRootCanvas()) UpdateRootRect();
    // Input asks whether a finger goes down over the interface; there is one now.
    EventSystem::InstallInputQuery();
}

void Canvas::OnDisable() {
    std::erase_if(State().canvases, [this](const Ref<Canvas>& c) { return c.IsNull() || c == this; });
    UiNodeRegistry::Remove(*this);
}

void Canvas::ResetForTests() {
    State() = CanvasState{};
}

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Property("renderMode", &Canvas::renderMode, &Canvas::SetRenderMode)
        .Property("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder)
        .Property("overrideSorting", &Canvas::overrideSorting, &Canvas::SetOverrideSorting)
        .Field("worldCamera", &Canvas::worldCamera_)
        .Property("planeDistance", &Canvas::planeDistance, &Canvas::SetPlaneDistance)
        .Property("scaleFactor", &Canvas::scaleFactor, &Canvas::SetScaleFactor)
        .Property("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit, &Canvas::SetReferencePixelsPerUnit);
}

namespace {
const TypeRegistrar<Canvas> registrar("Canvas");
const engine::ProcessReset reset{[] { Canvas::ResetForTests(); }};
// The lambda runs for its side effect during static initialization; the bool only gives it
// something to initialize.
[[maybe_unused]] const bool registered = [] {
    // After LateUpdate, as a renderer would before drawing: sizes and layout settle once per frame.
    Systems::Add(FrameSlot::Canvases, "Interface canvases", Canvas::ForceUpdateCanvases);
    return true;
}();
}  // namespace

}  // namespace engine
