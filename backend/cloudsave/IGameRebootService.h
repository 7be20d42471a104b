// Restarts the game from the start-up scene, which rebuilds every game-scene service from the preference store.
#pragma once

namespace vexa {

class IGameRebootService {
public:
    virtual ~IGameRebootService() = default;
    // Writes the progress in memory to disk first, as quitting does: the start-up reloads every record from the
    // store, so a change not yet written would be lost (a crate broken would stand again).
    virtual void Reboot() = 0;
    // Writes nothing: the store already holds what the game must restart from (a cloud download), and the records
    // in memory are the ones it replaced.
    virtual void RebootWithoutSaving() = 0;
};

}  // namespace vexa
