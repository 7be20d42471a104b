/*
 * Takes a marker from the template's pool, counts its timer down each frame and hands it back,
 * remembering the template so that it can find the pool again.
 */
#include "game/actors/hazards/AttackIndicator.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/PoolSystem.h"
#include "game/core/services/The.h"

namespace vexa {

AttackIndicator* AttackIndicator::Create(engine::Template& original, const engine::Vector3& position,
                                         const engine::Quaternion& rotation, engine::Transform* parent) {
    PoolSystem* pools = The::TryPoolSystem();
    if (pools == nullptr) {
        engine::Log::Warning("AttackIndicator: no pool system in the game services; the marker is not shown");
        return nullptr;
    }
    AttackIndicator* indicator = pools->Spawn<AttackIndicator>(original, 1, 1);
    if (indicator == nullptr) return nullptr;
    indicator->transform().SetParent(parent, true);
    // Set after the parenting, so the marker ends at the requested pose whatever the parent is.
    indicator->transform().SetPositionAndRotation(position, rotation);
    // A reused instance still holds its spent timer, so it is set anew here; SetDisappearDelay
    // therefore has to come after Create.
    indicator->_activeTimer = TimeoutTimer;
    indicator->_sourceTemplate = engine::Ref<engine::Template>(&original);
    return indicator;
}

void AttackIndicator::Update() {
    // The frame that uses up the time does not return the marker: with 0.01 left and a 0.02 step
    // the timer becomes -0.01, and the next Update returns it.
    if (_activeTimer > 0.0f) {
        _activeTimer -= engine::Time::deltaTime();
        return;
    }
    ReturnToPool();
}

void AttackIndicator::ReturnToPool() {
    PoolSystem* pools = The::TryPoolSystem();
    engine::Template* original = _sourceTemplate.Get();
    engine::SceneObject* root = original != nullptr ? original->root() : nullptr;
    if (pools == nullptr || root == nullptr) {
        // Nowhere to go back to: drop it rather than leave it counting below zero on the ground.
        engine::Object::Destroy(&sceneObject());
        return;
    }
    pools->Return(root->GetComponent<AttackIndicator>(), this);
}

void AttackIndicator::Reflect(engine::TypeBuilder<AttackIndicator>&) {}

namespace {
const engine::TypeRegistrar<AttackIndicator> registrar("AttackIndicator");
}

}  // namespace vexa
