// Restarts the game from the start-up scene (after a cloud restore). Keeps the scene loader it reboots through.
#pragma once

#include "engine/core/Ref.h"
#include "framework/core/SceneLoader.h"

namespace vexa {

class GameRebootService {
public:
    explicit GameRebootService(SceneLoader* sceneLoader) : _sceneLoader(sceneLoader) {}

    SceneLoader* sceneLoader() const { return _sceneLoader.Get(); }

private:
    engine::Ref<SceneLoader> _sceneLoader;
};

}  // namespace vexa
