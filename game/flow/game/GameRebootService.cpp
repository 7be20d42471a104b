/*
 * Writes the save store and logs a failure, then hands over to the one restart path that both
 * calls share, which resets the achievements before it asks for the scene.
 */
#include "game/flow/game/GameRebootService.h"

#include "engine/core/Log.h"
#include "framework/save/Save.h"
#include "game/flow/startup/Scenes.h"
#include "game/progression/achievements/AchievementManager.h"

namespace vexa {

void GameRebootService::Reboot() {
    const engine::Result<void> saved = Save::Instance().ForceSaveToDisk();
    if (!saved)
        engine::Log::Error("GameRebootService: the progress could not be saved before the restart: " +
                           saved.error().message);
    RebootWithoutSaving();
}

void GameRebootService::RebootWithoutSaving() {
    AchievementManager::Reset();
    if (SceneLoader* loader = _sceneLoader.Get()) loader->LoadScene(Scenes::StartupScene, 0);
}

}  // namespace vexa
