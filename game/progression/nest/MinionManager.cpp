#include "game/progression/nest/MinionManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"
#include "game/actors/player/Player.h"
#include "game/core/level/MinionEvents.h"
#include "game/core/save/GameProgressSave.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<MinionManager> registrar("MinionManager");
}

void MinionManager::UnlockMinion(AgentType type) {
    MinionEvents::UnlockMinion(type);
}

void MinionManager::LevelUpMinion(AgentType type) {
    GameProgressSave* progress = Save::Instance().GetData<GameProgressSave>();
    if (progress == nullptr) return;
    // A locked or foreign type has no level to raise: an upgrade must not unlock it behind the nest's back.
    if (!progress->GetBaseSave().IsMinionUnlocked(type)) {
        engine::Log::Warning("A minion upgrade was claimed for a type that is not unlocked; its level is kept");
        return;
    }
    MinionSave& save = progress->GetBaseSave().GetMinionSave(type);
    save.SetLevel(save.Level() + 1);
    // The claimed upgrade and the level it bought reach the disk together.
    Save::Instance().SaveData<GameProgressSave>();
    MinionEvents::MinionLevelledUp.Raise(type);
    Player::UpdateSquadPower();
}

int MinionManager::GetMinionLevel(AgentType type) {
    return MinionEvents::GetMinionLevel(type);
}

int MinionManager::GetTotalMinionUpgrades() {
    return MinionEvents::GetTotalMinionUpgrades();
}

std::vector<engine::Vector3> MinionManager::FanOffsets(int count, float angleSize, float distance,
                                                       engine::Vector3 playerHeading) {
    std::vector<engine::Vector3> offsets;
    if (count <= 0) return offsets;
    const float step = count > 1 ? angleSize / static_cast<float>(count - 1) : 0.0f;
    const float half = angleSize / 2.0f;
    const engine::Vector3 behind = -playerHeading * distance;
    offsets.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        offsets.push_back(engine::math::Euler({0.0f, step * static_cast<float>(i) - half, 0.0f}) * behind);
    return offsets;
}

void MinionManager::OnEnable() {
    MinionEvents::LevelUpMinionRequested.Remove(this, &MinionManager::OnLevelUpRequested);
    MinionEvents::LevelUpMinionRequested.Add(this, &MinionManager::OnLevelUpRequested);
}

void MinionManager::OnDisable() {
    MinionEvents::LevelUpMinionRequested.Remove(this, &MinionManager::OnLevelUpRequested);
}

void MinionManager::Reflect(engine::TypeBuilder<MinionManager>&) {}

}  // namespace vexa
