/*
 * Tests cached world corners against the camera each frame and writes the group's alpha only when
 * the answer flips. Measuring the corners is the part spread over frames, so an element that moves
 * is judged by its old corners until the next measurement.
 */
#include "framework/ui/elements/ToggleCanvasGroupOutsideCamera.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/utils/Random.h"
#include "framework/utils/Utils.h"

namespace vexa {
namespace {
int DrawInterval() {
    return Random::Range(30, 120);
}
}  // namespace

void ToggleCanvasGroupOutsideCamera::Awake() {
    if (rect.Get() == nullptr) rect = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(transform()));
    _on = sceneObject().activeSelf();
    // Looked up once; Update goes on using this camera and does nothing if it is gone.
    _cam = engine::Ref<engine::Camera>(engine::Camera::main());
    _canvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    checkAfterFrames = DrawInterval();
}

void ToggleCanvasGroupOutsideCamera::Start() {
    Measure();
}

void ToggleCanvasGroupOutsideCamera::Measure() {
    if (engine::RectTransform* r = rect.Get()) _corners = r->GetWorldCorners();
}

void ToggleCanvasGroupOutsideCamera::Update() {
    // A draw of 30 brings the next measurement on the 30th Update after it.
    if (--checkAfterFrames <= 0) {
        Measure();
        checkAfterFrames = DrawInterval();
    }
    engine::Camera* cam = _cam.Get();
    if (cam == nullptr) return;
    Switch(Utils::VisibleByCamera(_corners, *cam));
}

void ToggleCanvasGroupOutsideCamera::Switch(bool value) {
    if (value == _on) return;
    _on = value;
    // Alpha is changed rather than the object's active state, so Update can go on running and show
    // the element again.
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(value ? 1.0f : 0.0f);
}

void ToggleCanvasGroupOutsideCamera::Reflect(engine::TypeBuilder<ToggleCanvasGroupOutsideCamera>& t) {
    t.Field("rect", &ToggleCanvasGroupOutsideCamera::rect);
}

namespace {
const engine::TypeRegistrar<ToggleCanvasGroupOutsideCamera> registrar("ToggleCanvasGroupOutsideCamera");
}

}  // namespace vexa
