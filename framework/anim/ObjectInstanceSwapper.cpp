#include "framework/anim/ObjectInstanceSwapper.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void ObjectInstanceSwapper::HandleSwap(const engine::Ref<engine::Template>& value) {
    if (engine::SceneObject* current = _target.Get()) {
        _parent = engine::Ref<engine::Transform>(current->transform().parent());
        _siblingIndex = current->transform().GetSiblingIndex();
        engine::Object::Destroy(current);
        _target = nullptr;
    } else if (_parent.IsNull()) {
        // Nothing says where the instance belongs: placing it at the scene root would put it out of sight.
        engine::Log::WarningOnce(
            "ObjectInstanceSwapper: no place",
            "ObjectInstanceSwapper has no current instance to replace; set its _target to the object that the "
            "options replace.");
        return;
    }
    const engine::Template* original = value.Get();
    if (original == nullptr) return;
    engine::SceneObject* instance = engine::Instantiate(*original, _parent.Get());
    if (instance == nullptr) return;
    _target = engine::Ref<engine::SceneObject>(instance);
    // The old instance stays until the end of the frame; it then leaves the place it held to the new one.
    instance->transform().SetSiblingIndex(_siblingIndex);
}

void ObjectInstanceSwapper::Reflect(engine::TypeBuilder<ObjectInstanceSwapper>& t) {
    ReflectOptions(t);
    t.Field("_target", &ObjectInstanceSwapper::_target);
}

namespace {
const engine::TypeRegistrar<ObjectInstanceSwapper> registrar("ObjectInstanceSwapper");
}

}  // namespace vexa
