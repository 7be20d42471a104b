/*
 * Ties the scene's record to its areas: the record decides what is unlocked, and the areas are
 * switched to match. Init must run before UnlockArea, which needs the record. A change goes
 * through the record first, then the area, and the event last, so that listeners reading either
 * one find the new state.
 */
#include "game/core/areas/AreaManager.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/Sounds.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/save/SceneSave.h"
#include "game/core/ui/GameplayInfoEvents.h"

namespace vexa {

engine::Event<AreaType> AreaManager::AreaUnlocked;

namespace {
// Subscribers live in a static event and would otherwise carry over into the next run within the
// process.
const engine::ProcessReset reset{[] { AreaManager::ResetForTests(); }};
}

void AreaManager::Init(SceneSave& save) {
    _save = SceneSaveRef(save);
    for (const auto& [type, area] : _areaMap) {
        if (Area* a = area.Get()) a->ToggleLocked(save.IsAreaLocked(type));
    }
    // Raised once, after the loop, so that listeners see every area restored and not a half-loaded
    // set.
    AreaUnlocked.Raise(AreaType::Invalid);
}

Area* AreaManager::MappedArea(AreaType type) const {
    auto it = _areaMap.find(type);
    return it != _areaMap.end() ? it->second.Get() : nullptr;
}

// Looks the type up by the area's address. An area that is not in the map changes nothing.
void AreaManager::UnlockArea(const Area& area) {
    for (const auto& [type, mapped] : _areaMap) {
        if (mapped.Get() == &area) {
            UnlockArea(type);
            return;
        }
    }
}

void AreaManager::UnlockArea(AreaType type) {
    SceneSave* save = _save.Get();
    if (save == nullptr) {
        engine::Log::WarningOnce("AreaManager.NoSave",
                                 "An area was unlocked before its manager was given the scene record; call Init first.",
                                 this);
        return;
    }
    // Walking into an unlocker again must not replay the banner or count as a new unlock for the quests.
    if (!save->IsAreaLocked(type)) return;
    save->UnlockArea(type);
    // The type may have no area here. It is still recorded, announced and raised, with an empty
    // name in the banner.
    if (Area* area = MappedArea(type)) area->ToggleLocked(false);
    DisplayUnlockInfo(type);
    AreaUnlocked.Raise(type);
}

void AreaManager::DisplayUnlockInfo(AreaType type) {
    const std::string* name = GetAreaName(type);
    GameplayInfoEvents::DisplayInfo.Raise(UnlockInfoText, name != nullptr ? *name : std::string());
    // A sound set without it stays silent: the set is content.
    const Sounds* sounds = Audio::CurrentSounds();
    if (sounds != nullptr && sounds->GetSoundDictionary().contains(UnlockSound)) sounds->Play2D(UnlockSound);
}

bool AreaManager::IsAreaUnlocked(AreaType type) const {
    const SceneSave* save = _save.Get();
    // Before Init there is no record, and every type counts as locked.
    return save != nullptr && !save->IsAreaLocked(type);
}

const std::string* AreaManager::GetAreaName(AreaType type) const {
    const Area* area = MappedArea(type);
    return area != nullptr ? &area->Name() : nullptr;
}

void AreaManager::CollectAreas() {
    _areaMap.clear();
    const std::vector<Area*> areas = sceneObject().GetComponentsInChildren<Area>(true);
    // The index becomes the type, so order under this object matters: of three areas found, the
    // second maps to 1 and the third to 2. Inactive areas are included, and moving one shifts the
    // types behind it.
    for (std::size_t i = 1; i < areas.size(); ++i) {
        _areaMap[static_cast<AreaType>(i)] = engine::Ref<Area>(areas[i]);
        areas[i]->CollectAreaObjects();
    }
}

void AreaManager::DebugToggleAreaLocked(AreaType type, bool locked) {
    // Unlike UnlockArea, this works without a record: the area is still switched and the event
    // raised, but nothing is stored.
    if (SceneSave* save = _save.Get()) {
        if (locked) {
            save->DebugRemoveUnlockedArea(type);
        } else {
            save->UnlockArea(type);
        }
    }
    if (Area* area = MappedArea(type)) area->ToggleLocked(locked);
    // Raised for locking too, and even when the state was already the same, so the darkness mask
    // is rebuilt either way.
    AreaUnlocked.Raise(type);
}

void AreaManager::Reflect(engine::TypeBuilder<AreaManager>& t) {
    t.Field("_areaMap", &AreaManager::_areaMap);
}

namespace {
const engine::TypeRegistrar<AreaManager> registrar("AreaManager");
}

}  // namespace vexa
