// Connects the world objects that remember something about themselves (ISavable) to the unique-objects record of
// their scene inside the game-progress record: each object gets its stored dictionary once when it wakes, and its
// dictionary is stored again whenever it reports a change.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "framework/save/RecordRef.h"
#include "game/core/utils/ObjectOwner.h"

namespace vexa {

class GameProgressSave;
class ISavable;
class UniqueObjectsSave;

class UniqueObjectsManager {
public:
    // Made on first use, kept for the life of the process.
    static UniqueObjectsManager& Instance();

    // Binds the manager to the record (the store's record is followed across the store's reloads) and forgets the
    // objects seen so far. The game manager calls it before the level's scenes load.
    void Init(GameProgressSave& progressSave);
    // A saving object that wakes: it gets its entry when it holds values and has none yet, and its stored
    // dictionary the first time it reports itself. An object outside the base and raid scenes, one without a uid,
    // and one whose uid another live object of its scene already holds are not persisted (logged once).
    void OnObjectAdded(ISavable& savable);
    // After a saving object wrote a value: its dictionary is stored and the game-progress record marked changed, so
    // that the store writes it before any flush: whatever flush carries the consequence of the change carries it.
    void OnObjectModified(ISavable& savable);

    static void ResetForTests();

private:
    UniqueObjectsSave* RecordOf(ObjectOwner owner) const;
    // Whether the savable is kept out of its record: no uid, or a uid another live object of its scene holds. The
    // first live object to report a uid holds it until it is destroyed.
    bool Refuses(ISavable& savable);

    RecordRef<GameProgressSave> _progressSave;
    std::map<std::pair<ObjectOwner, std::string>, engine::Ref<ISavable>> _savableObjects;
};

}  // namespace vexa
