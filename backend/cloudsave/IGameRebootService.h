// Restarts the game from the start-up scene, which rebuilds every game-scene service from the preference store.
#pragma once

namespace vexa {

class IGameRebootService {
public:
    virtual ~IGameRebootService() = default;
    virtual void Reboot() = 0;
};

}  // namespace vexa
