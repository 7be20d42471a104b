/*
 * Keeps a list of pooled markers in step with the tracked objects. Adding one spawns a marker,
 * moves it to the canvas, binds it to the object and only then records it. Removal on request and
 * the sweep in Update both end in ReturnPointer, which drops the list entry before the marker goes
 * back. The same template component is handed to the pool for spawning and for returning.
 */
#include "game/core/ui/UIOffscreenPointersManager.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIOffscreenPointersManager> registrar("UIOffscreenPointersManager");
}  // namespace

void UIOffscreenPointersManager::Init(engine::Camera* mainCam, engine::Camera* uiCam) {
    _mainCam = mainCam;
    _uiCam = uiCam;
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetWorldCamera(uiCam);
}

// Resolves the marker component on the template's root object; a gap at any step gives null, so
// AddTrackPoint needs only one check.
UIOffscreenPointer* UIOffscreenPointersManager::TemplatePointer() const {
    const engine::Template* original = _pointerTemplate.Get();
    engine::SceneObject* root = original != nullptr ? original->root() : nullptr;
    return root != nullptr ? root->GetComponent<UIOffscreenPointer>() : nullptr;
}

void UIOffscreenPointersManager::AddTrackPoint(IOffscreenPointable& pointable) {
    PoolSystem* pool = _pool.Get();
    UIOffscreenPointer* original = TemplatePointer();
    if (pool == nullptr || original == nullptr) return;
    UIOffscreenPointer* pointer = pool->Spawn(original, 1, 1);
    if (pointer == nullptr) return;
    if (engine::Canvas* canvas = _canvas.Get()) pointer->transform().SetParent(&canvas->transform(), false);
    // Binding comes before placing: SetIndicatorPosition takes no arguments, so the marker must
    // already hold its manager and its object.
    pointer->Init(*this, pointable);
    // Placed at once: a marker first drawn at the canvas's centre would flash there for a frame.
    pointer->SetIndicatorPosition();
    _pointers.emplace_back(pointer);
}

void UIOffscreenPointersManager::RemoveTrackPoint(IOffscreenPointable* pointable) {
    if (pointable == nullptr) return;
    // By the object itself first: its target may already be gone, and then no target would match.
    for (size_t i = 0; i < _pointers.size(); ++i) {
        UIOffscreenPointer* pointer = _pointers[i].Get();
        if (pointer != nullptr && pointer->Pointable() == pointable) {
            ReturnPointer(i);
            return;
        }
    }
    // The object is called here, so a non-null argument must still be alive.
    const engine::Transform* target = pointable->Target();
    if (target == nullptr) return;
    for (size_t i = 0; i < _pointers.size(); ++i) {
        UIOffscreenPointer* pointer = _pointers[i].Get();
        if (pointer != nullptr && pointer->Target() == target) {
            ReturnPointer(i);
            return;
        }
    }
}

void UIOffscreenPointersManager::ReturnPointer(size_t index) {
    // Copied out first, because the erase destroys the list's own entry. The index must be below
    // the list's size.
    engine::Ref<UIOffscreenPointer> pointer = _pointers[index];
    _pointers.erase(_pointers.begin() + static_cast<std::ptrdiff_t>(index));
    UIOffscreenPointer* live = pointer.Get();
    // A marker that was itself destroyed only loses its entry; there is nothing left to clear or
    // pool.
    if (live == nullptr) return;
    live->Clear();
    if (PoolSystem* pool = _pool.Get()) pool->Return(TemplatePointer(), live);
}

void UIOffscreenPointersManager::Update() {
    // Runs backwards because ReturnPointer erases entry i. Dropping entry 1 of 3 moves entry 2
    // down to 1, but that one was already checked, and the loop goes on to 0.
    for (size_t i = _pointers.size(); i-- > 0;) {
        if (_pointers[i].Get() == nullptr || _pointers[i]->Target() == nullptr) ReturnPointer(i);
    }
}

std::vector<UIOffscreenPointer*> UIOffscreenPointersManager::Pointers() const {
    std::vector<UIOffscreenPointer*> out;
    for (const auto& ref : _pointers) {
        if (UIOffscreenPointer* pointer = ref.Get()) out.push_back(pointer);
    }
    return out;
}

void UIOffscreenPointersManager::OnDestroy() {
    _pointers.clear();
}

void UIOffscreenPointersManager::Reflect(engine::TypeBuilder<UIOffscreenPointersManager>& t) {
    t.Field("_pointerTemplate", &UIOffscreenPointersManager::_pointerTemplate)
        .Field("_canvas", &UIOffscreenPointersManager::_canvas)
        .Field("_pool", &UIOffscreenPointersManager::_pool);
}

}  // namespace vexa
