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

engine::Transform* VexaScene::SpawnTransform() const {
    if (PlayerSpawnPointProvider* provider = _spawnPointProvider.Get()) return provider->GetSpawnTransform();
    return &transform();
}

engine::Vector3 VexaScene::GetSpawnPoint() const {
    return SpawnTransform()->position();
}

engine::Vector3 VexaScene::GetSpawnPointForward() const {
    return SpawnTransform()->forward();
}

// The scene's areas take the record here once they are built.
void VexaScene::Init(SceneSave&) {}

engine::Bounds VexaScene::GetGroundBounds() const {
    if (engine::Collider* ground = _groundCollider.Get()) return ground->bounds();
    return {};
}

void VexaScene::Reflect(engine::TypeBuilder<VexaScene>& t) {
    t.Field("_spawnPointProvider", &VexaScene::_spawnPointProvider)
        .Field("_groundCollider", &VexaScene::_groundCollider);
}

namespace {
const engine::TypeRegistrar<VexaScene> registrar("VexaScene");
}

}  // namespace vexa
