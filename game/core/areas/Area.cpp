/*
 * Keeps one lock flag and passes every change of it on to the listed area objects, which turn
 * themselves on or off. The list is authored data, filled by CollectAreaObjects and stored through
 * Reflect.
 */
#include "game/core/areas/Area.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void Area::ToggleLocked(bool locked) {
    _locked = locked;
    for (const engine::Ref<AreaObject>& object : _areaObjects) {
        if (AreaObject* o = object.Get()) o->ToggleLocked(locked);
    }
}

void Area::CollectAreaObjects() {
    // Cleared first, so a repeated run lists no object twice. Objects already hidden by a lock are
    // not found, so collect before locking.
    _areaObjects.clear();
    for (AreaObject* object : sceneObject().GetComponentsInChildren<AreaObject>(false))
        _areaObjects.emplace_back(object);
}

engine::Transform& Area::GetQuestPathTarget() const {
    if (engine::Transform* target = _questPathTarget.Get()) return *target;
    return transform();
}

void Area::Reflect(engine::TypeBuilder<Area>& t) {
    t.Field("_name", &Area::_name)
        .Field("_areaObjects", &Area::_areaObjects)
        .Field("_areaMask", &Area::_areaMask)
        .Field("_questPathTarget", &Area::_questPathTarget)
        .Field("Locked", &Area::_locked);
}

namespace {
const engine::TypeRegistrar<Area> registrar("Area");
}

}  // namespace vexa
