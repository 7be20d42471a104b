/*
 * Resets or cleans one template's pool or all of them through the untyped GenericPool base, so the
 * component type is not needed here.
 */
#include "framework/core/PoolSystem.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void PoolSystem::ResetPool(engine::SceneObject* templateObject) {
    // Uses find because operator[] would insert a null pool for an unknown template, which
    // ResetPools and CleanPools would then dereference.
    if (auto it = _pools.find(KeyOf(templateObject)); it != _pools.end()) it->second->ResetPool();
}

void PoolSystem::CleanPool(engine::SceneObject* templateObject) {
    if (auto it = _pools.find(KeyOf(templateObject)); it != _pools.end()) it->second->CleanPool();
}

void PoolSystem::ResetPools() {
    for (auto& [key, pool] : _pools)
        pool->ResetPool();
}

void PoolSystem::CleanPools() {
    for (auto& [key, pool] : _pools)
        pool->CleanPool();
}

namespace {
void ReflectPoolSystem(engine::TypeBuilder<PoolSystem>&) {}
const engine::TypeRegistrar<PoolSystem> registrar("PoolSystem", &ReflectPoolSystem);
}  // namespace

}  // namespace vexa
