/*
 * Passes the hunt's type on to the camps manager and answers where arrivals stand and face,
 * falling back to the level's own transform.
 */
#include "game/progression/hunt/HuntLevel.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/progression/hunt/CampsManager.h"

namespace vexa {

void HuntLevel::Setup(HuntType type) {
    // A level without a camps manager is still a valid hunt level; it simply gets no camps.
    if (vexa::CampsManager* camps = _campsManager.Get()) camps->SpawnCamps(type);
}

engine::Vector3 HuntLevel::GetSpawnPoint() const {
    const engine::Transform* point = _playerSpawnPoint.Get();
    return point != nullptr ? point->position() : transform().position();
}

engine::Vector3 HuntLevel::GetSpawnPointForward() const {
    const engine::Transform* point = _playerSpawnPoint.Get();
    return point != nullptr ? point->forward() : transform().forward();
}

void HuntLevel::Reflect(engine::TypeBuilder<HuntLevel>& t) {
    t.Field("_playerSpawnPoint", &HuntLevel::_playerSpawnPoint).Field("_campsManager", &HuntLevel::_campsManager);
}

namespace {
const engine::TypeRegistrar<HuntLevel> registrar("HuntLevel");
}

}  // namespace vexa
