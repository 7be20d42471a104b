/*
 * Lends pooled pointers to world targets and moves them every frame. TogglePointer adds or removes
 * the entry that ties a target to a pointer, and Update walks those entries to place, turn and
 * fade each active one. A pointer counts as free when it is inactive and no entry holds it, so
 * hiding returns it to the pool without destroying it. Start fills the pool, which grows later if
 * every pointer is in use.
 */
#include "framework/ui/widgets/UIPointerManagerBase.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/core/BaseCameraManager.h"
#include "framework/core/CoreServices.h"

namespace vexa {

void UIPointerManagerBase::Start() {
    // Cameras given through SetCameras before Start are kept only if both are set; with one
    // missing, both are taken from the camera manager.
    if (mainCam.Get() == nullptr || uiCam.Get() == nullptr) {
        if (BaseCameraManager* cameras = CoreServices::TryInternalCameraManager())
            SetCameras(cameras->Main(), cameras->UI());
    }
    InitPointerPool();
}

void UIPointerManagerBase::SetCameras(engine::Camera* main, engine::Camera* ui) {
    mainCam = engine::Ref<engine::Camera>(main);
    uiCam = engine::Ref<engine::Camera>(ui);
}

void UIPointerManagerBase::InitPointerPool() {
    for (int i = 0; i < POOL_SIZE; ++i)
        MakePointer();
}

UIPointer* UIPointerManagerBase::MakePointer() {
    UIPointer* tmpl = pointerTemplate.Get();
    if (tmpl == nullptr) return nullptr;
    UIPointer* pointer = engine::Instantiate(*tmpl, &transform());
    if (pointer == nullptr) return nullptr;
    // A new pointer starts inactive, which is what lets FreePointer hand it out.
    pointer->sceneObject().SetActive(false);
    _pointerPool.emplace_back(pointer);
    return pointer;
}

UIPointer* UIPointerManagerBase::FreePointer() {
    for (const auto& ref : _pointerPool) {
        UIPointer* pointer = ref.Get();
        if (pointer == nullptr || pointer->sceneObject().activeSelf()) continue;
        // Being inactive is not enough: a pointer switched off elsewhere may still belong to an
        // entry, and lending it again would tie two targets to it.
        const bool held = std::any_of(_pointerMap.begin(), _pointerMap.end(),
                                      [&](const Entry& e) { return e.pointer.Get() == pointer; });
        if (!held) return pointer;
    }
    return MakePointer();
}

UIPointer* UIPointerManagerBase::PointerOf(const IPointable& target) const {
    for (const Entry& e : _pointerMap)
        if (e.target == &target) return e.pointer.Get();
    return nullptr;
}

void UIPointerManagerBase::TogglePointer(IPointable& target, bool value) {
    auto it = std::find_if(_pointerMap.begin(), _pointerMap.end(), [&](const Entry& e) { return e.target == &target; });
    if (value) {
        if (it != _pointerMap.end()) {
            if (UIPointer* pointer = it->pointer.Get()) pointer->UpdateIcon(target.GetPointerIcon());
            return;
        }
        UIPointer* pointer = FreePointer();
        // No entry is stored without a pointer, so a later show for this target tries again.
        if (pointer == nullptr) return;
        pointer->UpdateIcon(target.GetPointerIcon());
        pointer->sceneObject().SetActive(true);
        Entry entry{&target, {}, false, engine::Ref<UIPointer>(pointer)};
        // Only a target that is also an engine object can be watched for destruction. Any other
        // must be hidden through TogglePointer before it dies, because Update calls it through the
        // raw pointer.
        if (auto* object = dynamic_cast<engine::Object*>(&target)) {
            entry.owner = engine::Ref<engine::Object>(object);
            entry.ownerTracked = true;
        }
        _pointerMap.push_back(std::move(entry));
        return;
    }
    if (it == _pointerMap.end()) return;
    if (UIPointer* pointer = it->pointer.Get()) pointer->sceneObject().SetActive(false);
    _pointerMap.erase(it);
}

void UIPointerManagerBase::Place(UIPointer& pointer, const engine::Vector3& worldTarget) const {
    engine::Camera* world = mainCam.Get();
    engine::Camera* ui = uiCam.Get();
    if (world == nullptr || ui == nullptr) return;
    engine::Vector3 p = worldTarget;
    const float cameraZ = world->transform().position().z;
    // World z is compared, not the camera's facing: with the camera at z -4, a target at z -10 is
    // projected as if at -4.
    if (p.z < cameraZ) p.z = cameraZ;
    engine::Vector3 viewport = world->WorldToViewportPoint(p);
    // A target inside the band keeps its own screen position; outside it sticks to the edge. With
    // the default offsets, viewport (1.4, 0.1) becomes (0.85, 0.3). Each offset's x must not
    // exceed its y, as std::clamp requires.
    viewport.x = std::clamp(viewport.x, xOffsetMinMax.x, xOffsetMinMax.y);
    viewport.y = std::clamp(viewport.y, yOffsetMinMax.x, yOffsetMinMax.y);
    engine::Vector3 placed = ui->ViewportToWorldPoint(viewport);
    placed.z = 0.0f;
    pointer.transform().SetPosition(placed);
}

void UIPointerManagerBase::Update() {
    // A target destroyed without a hide gives its pointer back instead of being read.
    for (auto it = _pointerMap.begin(); it != _pointerMap.end();) {
        // This pass has to finish before the next loop, which calls into every target that has an
        // active pointer.
        if (it->ownerTracked && it->owner.Get() == nullptr) {
            if (UIPointer* pointer = it->pointer.Get()) pointer->sceneObject().SetActive(false);
            it = _pointerMap.erase(it);
        } else {
            ++it;
        }
    }
    const engine::Vector3 reference = GetReferencePosition();
    for (const Entry& e : _pointerMap) {
        UIPointer* pointer = e.pointer.Get();
        if (pointer == nullptr || !pointer->sceneObject().activeSelf()) continue;
        const engine::Vector3 p = e.target->GetPointerTarget();
        Place(*pointer, p);
        const engine::Vector3 d = engine::math::Normalized(reference - p);
        // The angle is measured on the ground plane, from world +z to the direction from target to
        // reference, then applied as a turn about the screen's z. A target straight towards -z
        // gives 0 and an unrotated pointer; one straight towards +z gives a half turn.
        const float a =
            engine::math::SignedAngle(engine::Vector3(0.0f, 0.0f, 1.0f), d, engine::Vector3(0.0f, 1.0f, 0.0f));
        pointer->transform().SetRotation(engine::math::Euler(engine::Vector3(0.0f, 0.0f, -a)));
        const engine::Vector3 gap = reference - p;
        // Squared lengths avoid a root: a gap of (2, 0, 2) gives 8, below 9, so the pointer fades
        // out, while exactly 3 units keeps it visible.
        pointer->UpdateAlphaLerped(glm::dot(gap, gap) < DISTANCE_TO_FADE * DISTANCE_TO_FADE ? 0.0f : 1.0f);
    }
}

void UIPointerManagerBase::Reflect(engine::TypeBuilder<UIPointerManagerBase>& t) {
    t.Field("xOffsetMinMax", &UIPointerManagerBase::xOffsetMinMax)
        .Field("yOffsetMinMax", &UIPointerManagerBase::yOffsetMinMax)
        .Field("pointerTemplate", &UIPointerManagerBase::pointerTemplate);
}

namespace {
const engine::TypeRegistrar<UIPointerManagerBase> registrar("UIPointerManagerBase");
}

}  // namespace vexa
