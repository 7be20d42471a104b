/*
 * Announces a scene root from Awake, then answers for its spawn point and ground through optional
 * references, with a fallback where one reads null. Init passes the scene's record on to the area
 * manager, if there is one.
 */
#include "game/core/level/VexaScene.h"

#include "engine/core/ProcessState.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

engine::Event<VexaScene*> VexaScene::SceneLoaded;

namespace {
const engine::ProcessReset reset{[] { VexaScene::ResetForTests(); }};
}

void VexaScene::Awake() {
    SceneLoaded.Raise(this);
}

// Position and forward both go through here and so follow the same rule, but each call asks the
// provider anew; a quest claimed between the two can make them come from different points.
engine::Transform* VexaScene::SpawnTransform() const {
    if (PlayerSpawnPointProvider* provider = _spawnPointProvider.Get()) return provider->GetSpawnPoint();
    return &transform();
}

engine::Vector3 VexaScene::GetSpawnPoint() const {
    return SpawnTransform()->position();
}

engine::Vector3 VexaScene::GetSpawnPointForward() const {
    return SpawnTransform()->forward();
}

void VexaScene::Init(SceneSave& save) {
    if (vexa::AreaManager* areas = _areaManager.Get()) areas->Init(save);
}

engine::Bounds VexaScene::GetGroundBounds() const {
    if (engine::Collider* ground = _groundCollider.Get()) return ground->bounds();
    return {};
}

void VexaScene::Reflect(engine::TypeBuilder<VexaScene>& t) {
    t.Field("_spawnPointProvider", &VexaScene::_spawnPointProvider)
        .Field("_groundCollider", &VexaScene::_groundCollider)
        .Field("_areaManager", &VexaScene::_areaManager);
}

namespace {
const engine::TypeRegistrar<VexaScene> registrar("VexaScene");
}

}  // namespace vexa
