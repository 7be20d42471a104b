// The root of a hunt level: where the player and the squad arrive, and the camps manager that fills it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/level/ISpawnPointProvider.h"
#include "game/core/types/HuntType.h"

namespace engine {
class Transform;
}

namespace vexa {

class CampsManager;

class HuntLevel : public engine::Component, public ISpawnPointProvider {
public:
    void Setup(HuntType type);

    engine::Transform* PlayerSpawnPoint() const { return _playerSpawnPoint.Get(); }
    vexa::CampsManager* CampsManager() const { return _campsManager.Get(); }
    // The level's own position and forward without a spawn point.
    engine::Vector3 GetSpawnPoint() const override;
    engine::Vector3 GetSpawnPointForward() const override;

    static void Reflect(engine::TypeBuilder<HuntLevel>& t);

private:
    engine::Ref<engine::Transform> _playerSpawnPoint;
    engine::Ref<vexa::CampsManager> _campsManager;
};

}  // namespace vexa
