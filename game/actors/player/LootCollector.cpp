#include "game/actors/player/LootCollector.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "game/core/loot/LootObject.h"

namespace vexa {

void LootCollector::Update() {
    if (_startCollectingTimer > 0.0f) _startCollectingTimer -= engine::Time::deltaTime();
}

void LootCollector::FixedUpdate() {
    if (!IsCollecting()) return;
    // Pickups carry trigger colliders, so triggers are found whatever the global query setting.
    const int found = engine::Physics::OverlapSphereNonAlloc(transform().position(), _radius, _hits, _layerMask.value,
                                                             engine::QueryTriggerInteraction::Collide);
    for (int i = 0; i < found; ++i) {
        engine::Collider* hit = _hits[static_cast<std::size_t>(i)];
        _hits[static_cast<std::size_t>(i)] = nullptr;
        // A pickup collected here may go back to its pool at once; the rest of the buffer stays valid, since
        // returning hides a pickup without destroying it.
        if (hit == nullptr) continue;
        if (auto* pickup = hit->sceneObject().GetComponentInParent<LootObject>()) pickup->Collect();
    }
}

void LootCollector::Reflect(engine::TypeBuilder<LootCollector>& t) {
    t.Field("_layerMask", &LootCollector::_layerMask)
        .Field("_radius", &LootCollector::_radius)
        .Field("_startCollectingTimer", &LootCollector::_startCollectingTimer);
}

namespace {
const engine::TypeRegistrar<LootCollector> registrar("LootCollector");
}

}  // namespace vexa
