// The root component of a loaded world scene (the base or a raid): it announces itself when created so the level
// can find it, tells where the player spawns in it and gives the scene's ground bounds.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/areas/AreaManager.h"
#include "game/core/level/ISpawnPointProvider.h"
#include "game/core/level/PlayerSpawnPointProvider.h"

namespace vexa {

class SceneSave;

class VexaScene : public engine::Component, public ISpawnPointProvider {
public:
    // Raised by every root when it is created; a level that subscribes later never hears of it.
    static engine::Event<VexaScene*> SceneLoaded;

    void Awake() override;

    // The spawn provider's transform; the root's own position and forward without one.
    engine::Vector3 GetSpawnPoint() const override;
    engine::Vector3 GetSpawnPointForward() const override;
    // Hands the scene's record to its areas.
    virtual void Init(SceneSave& save);
    // Nothing calls it; kept for scenes that need a start of their own.
    virtual void StartGame() {}

    // The ground collider's world bounds; zero centre and extents without one.
    engine::Bounds GetGroundBounds() const;
    vexa::AreaManager* AreaManager() const { return _areaManager.Get(); }

    static void ResetForTests() { SceneLoaded.Clear(); }
    static void Reflect(engine::TypeBuilder<VexaScene>& t);

private:
    engine::Transform* SpawnTransform() const;

    engine::Ref<PlayerSpawnPointProvider> _spawnPointProvider;
    engine::Ref<engine::Collider> _groundCollider;
    engine::Ref<vexa::AreaManager> _areaManager;
};

}  // namespace vexa
