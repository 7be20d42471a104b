// Restarts the game from the start-up scene (after a cloud restore). Keeps the scene loader it reboots through.
#pragma once

#include "backend/cloudsave/IGameRebootService.h"
#include "engine/core/Ref.h"
#include "framework/core/SceneLoader.h"

namespace vexa {

class GameRebootService final : public IGameRebootService {
public:
    explicit GameRebootService(SceneLoader* sceneLoader) : _sceneLoader(sceneLoader) {}

    SceneLoader* sceneLoader() const { return _sceneLoader.Get(); }

    // Drops the achievement manager (the next use rebuilds it from the reloaded saves), then loads the start-up
    // scene, which reloads every record and the game scene again. Nothing without a scene loader.
    void Reboot() override;

private:
    engine::Ref<SceneLoader> _sceneLoader;
};

}  // namespace vexa
