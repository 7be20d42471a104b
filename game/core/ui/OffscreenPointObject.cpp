/*
 * Adds the object to the off-screen pointers manager when it is enabled and takes it out when it
 * is disabled; both steps do nothing while there is no manager.
 */
#include "game/core/ui/OffscreenPointObject.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/services/The.h"
#include "game/core/ui/UIOffscreenPointersManager.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<OffscreenPointObject> registrar("OffscreenPointObject");
}  // namespace

void OffscreenPointObject::Awake() {
    // Only an empty target is filled in, so one set through the reflected field wins over the
    // object's own transform.
    if (_target.Get() == nullptr) _target = &transform();
}

void OffscreenPointObject::OnEnable() {
    if (UIOffscreenPointersManager* pointers = The::PointersManager()) pointers->AddTrackPoint(*this);
}

void OffscreenPointObject::OnDisable() {
    if (UIOffscreenPointersManager* pointers = The::PointersManager()) pointers->RemoveTrackPoint(this);
}

void OffscreenPointObject::Reflect(engine::TypeBuilder<OffscreenPointObject>& t) {
    t.Field("_icon", &OffscreenPointObject::_icon)
        .Field("_background", &OffscreenPointObject::_background)
        .Field("_target", &OffscreenPointObject::_target)
        .Field("_scale", &OffscreenPointObject::_scale);
}

}  // namespace vexa
