/*
 * Fetches the level's player through the level services, logging one warning when either of them
 * is absent, so that a caller only has to test the result for null.
 */
#include "game/progression/buildings/LevelPlayer.h"

#include "engine/core/Log.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"

namespace vexa {

Player* LevelPlayer::Get(const engine::Object* context) {
    ILevelServices* level = The::TryLevelServices();
    Player* player = level != nullptr ? level->Player() : nullptr;
    if (player == nullptr)
        engine::Log::WarningOnce("LevelPlayer.missing",
                                 "An upgrade was claimed without a level player; the stat stays as it was.", context);
    return player;
}

}  // namespace vexa
