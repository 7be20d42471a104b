// What the game scene's level offers every other part: itself, the player, the camera, the quest and hunt managers
// and the two scene roots. Each answer may be null while the level has not made that part yet.
#pragma once

namespace vexa {

class VexaLevel;
class Player;
class CameraManager;
class QuestManager;
class VexaBaseScene;
class RaidScene;
class HuntManager;

class ILevelServices {
public:
    virtual ~ILevelServices() = default;
    virtual VexaLevel* Level() const = 0;
    virtual vexa::Player* Player() const = 0;
    virtual vexa::CameraManager* CameraManager() const = 0;
    virtual vexa::QuestManager* QuestManager() const = 0;
    virtual vexa::VexaBaseScene* VexaBaseScene() const = 0;
    virtual vexa::RaidScene* RaidScene() const = 0;
    virtual vexa::HuntManager* HuntManager() const = 0;
    // While the base or a raid scene is loading (or a raid scene is being swapped).
    virtual bool IsLoading() const { return false; }
};

}  // namespace vexa
