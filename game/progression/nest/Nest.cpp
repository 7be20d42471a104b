#include "game/progression/nest/Nest.h"

#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"
#include "game/actors/player/Player.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/GlobalConfigs.h"
#include "game/core/config/NestUpgradesConfig.h"
#include "game/core/level/NestEvents.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<Nest> registrar("Nest");

const NestUpgradesConfig* Config() {
    GameResources* resources = The::TryResources();
    GlobalConfigs* configs = resources != nullptr ? resources->GlobalConfigs() : nullptr;
    return configs != nullptr ? configs->NestUpgradesConfig() : nullptr;
}
}  // namespace

int Nest::Level() {
    return NestEvents::Level();
}

void Nest::LevelUp() {
    GameProgressSave* progress = Save::Instance().GetData<GameProgressSave>();
    if (progress == nullptr) return;
    const int level = progress->GetBaseSave().NestLevel();
    // Levels past the configured ones grant nothing: handing out the last entry again would unlock its minions a
    // second time.
    const NestUpgradesConfig* config = Config();
    if (config != nullptr && level >= 0 && level < config->NestLevelCount()) {
        const NestUpgradesConfig::NestLevelInfo info = config->GetNestLevelInfo(level);
        for (const auto& upgrade : info.GetNestLevelUpgrades())
            if (upgrade != nullptr) upgrade->Claim();
    }
    progress->GetBaseSave().SetNestLevel(level + 1);
    // The claimed action, its rewards and the new level reach the disk together: a kill keeps all or none of them.
    Save::Instance().SaveData<GameProgressSave>();
    NestEvents::LevelledUp.Raise(level + 1);
    Player::UpdateSquadPower();
}

void Nest::OnEnable() {
    NestEvents::LevelUpRequested.Remove(this, &Nest::OnLevelUpRequested);
    NestEvents::LevelUpRequested.Add(this, &Nest::OnLevelUpRequested);
}

void Nest::OnDisable() {
    NestEvents::LevelUpRequested.Remove(this, &Nest::OnLevelUpRequested);
}

void Nest::Reflect(engine::TypeBuilder<Nest>&) {}

}  // namespace vexa
