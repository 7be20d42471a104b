/*
 * Creates trigger volumes from code and runs plain callbacks when colliders on the chosen layers
 * enter, stay or leave. A factory call builds the object, its collider and this component; Setup
 * then supplies the layer mask and callbacks that the trigger events use.
 */
#include "framework/scene/WorldTrigger.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

namespace {

// Returns the collider so that each factory can set its own shape before adding the WorldTrigger
// component.
template <class C>
C& MakeTriggerObject(const engine::Vector3& position) {
    engine::SceneObject* object = engine::SceneObject::Create("WorldTrigger");
    object->transform().SetPosition(position);
    C* collider = object->AddComponent<C>();
    collider->SetIsTrigger(true);
    return *collider;
}

}  // namespace

WorldTrigger* WorldTrigger::CreateBox(const engine::Vector3& position, const engine::Vector3& size) {
    auto& box = MakeTriggerObject<engine::BoxCollider>(position);
    box.SetSize(size);
    return box.sceneObject().AddComponent<WorldTrigger>();
}

WorldTrigger* WorldTrigger::CreateSphere(const engine::Vector3& position, float radius) {
    auto& sphere = MakeTriggerObject<engine::SphereCollider>(position);
    sphere.SetRadius(radius);
    return sphere.sceneObject().AddComponent<WorldTrigger>();
}

// Replaces the mask and all three callbacks together; one passed empty is skipped when its event
// comes.
void WorldTrigger::Setup(engine::LayerMask mask, Callback onEnter, Callback onStay, Callback onExit) {
    _mask = mask;
    _onEnter = std::move(onEnter);
    _onStay = std::move(onStay);
    _onExit = std::move(onExit);
}

void WorldTrigger::Clear() {
    // The mask is left as it was, so events are still filtered but run callbacks that do nothing.
    _onEnter = [] {};
    _onStay = [] {};
    _onExit = [] {};
}

bool WorldTrigger::IsInLayermask(const engine::Collider& collider) const {
    // The layer is read at each event, so a collider that changes layer while inside can enter
    // without its exit being reported, or the reverse.
    return _mask.Contains(collider.sceneObject().layer());
}

// A copy: a callback may Clear or Setup this trigger while it runs.
void WorldTrigger::Run(Callback callback) {
    if (callback) callback();
}

void WorldTrigger::OnTriggerEnter(engine::Collider& other) {
    if (IsInLayermask(other)) Run(_onEnter);
}

void WorldTrigger::OnTriggerStay(engine::Collider& other) {
    if (IsInLayermask(other)) Run(_onStay);
}

void WorldTrigger::OnTriggerExit(engine::Collider& other) {
    if (IsInLayermask(other)) Run(_onExit);
}

// Nothing is exposed for authoring, as mask and callbacks come from Setup.
void WorldTrigger::Reflect(engine::TypeBuilder<WorldTrigger>&) {}

namespace {
const engine::TypeRegistrar<WorldTrigger> registrar("WorldTrigger");
}  // namespace

}  // namespace vexa
