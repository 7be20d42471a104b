#include "game/progression/achievements/AchievementManager.h"

#include "engine/core/ProcessState.h"
#include "framework/save/Save.h"
#include "game/core/level/AchievementCounter.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/AchievementSave.h"

namespace vexa {

namespace {

void CountFromBelow(AchievementType type, int value) {
    AchievementManager::Instance().AddAchievement(type, value);
}

// At start-up, so that a count from below is never dropped for want of a manager.
const struct Binding {
    Binding() { AchievementCounter::Bind(&CountFromBelow); }
} binding;
const engine::ProcessReset reset{[] { AchievementManager::Reset(); }};

}  // namespace

AchievementManager::AchievementManager()
    : _settings(Remote::GetAchievements()), _save(Save::Instance().GetData<AchievementSave>()) {}

AchievementManager& AchievementManager::Instance() {
    if (_instance == nullptr) _instance.reset(new AchievementManager());
    return *_instance;
}

void AchievementManager::Reset() {
    _instance.reset();
}

void AchievementManager::AddAchievement(AchievementType type, int value) {
    AchievementSave* save = _save.Get();
    if (save == nullptr || value < 0) return;
    save->AddAchievement(type, value);
    // Marked, not written: the store writes it before any flush, so a kill keeps no reward without its count.
    if (Save::IsLiveData(save)) Save::MarkChanged<AchievementSave>();
}

int AchievementManager::GetAchievementStatus(AchievementType type) const {
    const AchievementSave* save = _save.Get();
    return save != nullptr ? save->GetAchievement(type) : 0;
}

const Achievement* AchievementManager::TryGetAchievement(AchievementType type) const {
    for (const Achievement& achievement : _settings.Achievements()) {
        if (achievement.type == type) return &achievement;
    }
    return nullptr;
}

}  // namespace vexa
