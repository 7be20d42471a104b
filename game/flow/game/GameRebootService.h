// Restarts the game from the start-up scene (after a sign-in, a sign-out, a rejected session or a cloud restore).
// Keeps the scene loader it reboots through.
#pragma once

#include "backend/cloudsave/IGameRebootService.h"
#include "engine/core/Ref.h"
#include "framework/core/SceneLoader.h"

namespace vexa {

class GameRebootService final : public IGameRebootService {
public:
    explicit GameRebootService(SceneLoader* sceneLoader) : _sceneLoader(sceneLoader) {}

    SceneLoader* sceneLoader() const { return _sceneLoader.Get(); }

    // Saves the store to disk, then restarts as RebootWithoutSaving does. A failed save is logged and the restart
    // goes on: the texts it set stay in the preference store for the start-up to read and a later flush to write.
    void Reboot() override;
    // Drops the achievement manager (the next use rebuilds it from the reloaded saves), then loads the start-up
    // scene, which reloads every record and the game scene again. Nothing but the drop without a scene loader.
    void RebootWithoutSaving() override;

private:
    engine::Ref<SceneLoader> _sceneLoader;
};

}  // namespace vexa
