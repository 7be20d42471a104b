// Content and pool helpers shared by the loot suites: a pickup template text and a count of live handed-out
// instances of a pool.
#pragma once

#include <algorithm>
#include <string>

#include "framework/core/PoolSystem.h"

namespace vexa::test::loot {

// A pickup with a trigger collider and a body, whose component is `type` (LootObject or a derived type);
// `fields` adds further authored fields of that component (", "-separated JSON members).
inline std::string PickupTemplate(const std::string& type, float minFlyDelay, float maxFlyDelay,
                                  const std::string& fields = "") {
    return R"({"objects": [{"id": 1, "name": "Pickup", "components": [
    {"type": "Rigidbody"},
    {"type": "SphereCollider", "fields": {"radius": 0.3, "isTrigger": true}},
    {"type": ")" +
           type + R"(", "fields": {"_flyDelay": {"x": )" + std::to_string(minFlyDelay) + R"(, "y": )" +
           std::to_string(maxFlyDelay) + R"(},
        "_rigidbody": {"object": 1, "component": "Rigidbody"},
        "_collider": {"object": 1, "component": "SphereCollider"})" +
           (fields.empty() ? "" : ", " + fields) + "}}]}]}";
}

// Instances handed out and not returned (0 without a pool).
template <class T>
int HandedOut(const PoolSystem::Pool<T>* pool) {
    if (pool == nullptr) return 0;
    return static_cast<int>(std::count_if(pool->activeObjects.begin(), pool->activeObjects.end(),
                                          [](const auto& r) { return r.Get() != nullptr; }));
}

}  // namespace vexa::test::loot
