// The areas of one scene root: restores which are unlocked from the scene's record, unlocks them for good (save,
// objects, banner, sound) and announces each change through the one static `AreaUnlocked`.
#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/areas/Area.h"
#include "game/core/save/SceneSaveRef.h"
#include "game/core/types/AreaType.h"

namespace vexa {

class AreaManager : public engine::Component {
public:
    static constexpr const char* UnlockInfoText = "NEW AREA UNLOCKED!";
    static constexpr const char* UnlockSound = "NewAreaUnlocked";

    // Shared by every manager; Invalid after a load, so followers rebuild from the loaded state.
    static engine::Event<AreaType> AreaUnlocked;

    // A record of the store is followed through a save reset or a cloud download, which replace the records.
    void Init(SceneSave& save);

    // An area already unlocked stays silent: no banner, no sound and no second `AreaUnlocked`.
    void UnlockArea(AreaType type);
    void UnlockArea(const Area& area);
    bool IsAreaUnlocked(AreaType type) const;
    // Null when the type has no area here.
    const std::string* GetAreaName(AreaType type) const;
    const std::map<AreaType, engine::Ref<Area>>& Areas() const { return _areaMap; }

    // Authoring: maps the areas under this object to the types by position, skipping the first.
    void CollectAreas();
    // A developer switch; it shows no banner.
    void DebugToggleAreaLocked(AreaType type, bool locked);

    static void ResetForTests() { AreaUnlocked.Clear(); }
    static void Reflect(engine::TypeBuilder<AreaManager>& t);

private:
    Area* MappedArea(AreaType type) const;
    void DisplayUnlockInfo(AreaType type);

    std::map<AreaType, engine::Ref<Area>> _areaMap;
    SceneSaveRef _save;
};

}  // namespace vexa
