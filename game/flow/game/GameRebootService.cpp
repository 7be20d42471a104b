#include "game/flow/game/GameRebootService.h"

#include "game/flow/startup/Scenes.h"
#include "game/progression/achievements/AchievementManager.h"

namespace vexa {

void GameRebootService::Reboot() {
    AchievementManager::Reset();
    if (SceneLoader* loader = _sceneLoader.Get()) loader->LoadScene(Scenes::StartupScene, 0);
}

}  // namespace vexa
