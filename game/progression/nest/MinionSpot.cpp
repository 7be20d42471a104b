/*
 * Switches between two authored places by the saved raid index and hands out the one in use.
 * Refresh sets the active flags on enabling and after each quest claim, and GetSpotTransform reads
 * those flags rather than the save.
 */
#include "game/progression/nest/MinionSpot.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"
#include "game/core/save/GameProgressSave.h"
#include "game/progression/quests/QuestManager.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<MinionSpot> registrar("MinionSpot");
}

engine::Transform* MinionSpot::GetSpotTransform() const {
    engine::Transform* after = _afterRaidUnlocked.Get();
    // With no after-raid place authored, the before-raid one is returned even though Refresh has
    // switched it off.
    if (after != nullptr && after->sceneObject().activeSelf()) return after;
    return _beforeRaidUnlocked.Get();
}

void MinionSpot::OnEnable() {
    QuestManager::QuestClaimed.Add(this, &MinionSpot::OnQuestClaimed);
    // Claims made while the spot was disabled went unheard, so the state is read again here.
    Refresh();
}

void MinionSpot::OnDisable() {
    QuestManager::QuestClaimed.Remove(this, &MinionSpot::OnQuestClaimed);
}

// The raid index stays below 0 until the first raid-loading quest is claimed.
void MinionSpot::Refresh() {
    const GameProgressSave* progress = Save::Instance().GetData<GameProgressSave>();
    // An index of -1 keeps the first place, 0 already selects the second; without a save record
    // the raid counts as locked.
    const bool raidUnlocked = progress != nullptr && progress->RaidIndex() >= 0;
    if (engine::Transform* before = _beforeRaidUnlocked.Get()) before->sceneObject().SetActive(!raidUnlocked);
    if (engine::Transform* after = _afterRaidUnlocked.Get()) after->sceneObject().SetActive(raidUnlocked);
}

void MinionSpot::Reflect(engine::TypeBuilder<MinionSpot>& t) {
    t.Field("_beforeRaidUnlocked", &MinionSpot::_beforeRaidUnlocked)
        .Field("_afterRaidUnlocked", &MinionSpot::_afterRaidUnlocked);
}

}  // namespace vexa
