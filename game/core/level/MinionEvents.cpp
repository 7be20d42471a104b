#include "game/core/level/MinionEvents.h"

#include "engine/core/ProcessState.h"
#include "framework/save/Save.h"
#include "game/core/save/GameProgressSave.h"

namespace vexa {

namespace {
const engine::ProcessReset reset{[] { MinionEvents::ResetForTests(); }};
}

engine::Event<AgentType> MinionEvents::LevelUpMinionRequested;

int MinionEvents::GetMinionLevel(AgentType type) {
    GameProgressSave* progress = Save::Instance().GetData<GameProgressSave>();
    if (progress == nullptr) return 0;
    const auto& minions = progress->GetBaseSave().MinionSaves();
    auto it = minions.find(type);
    return it != minions.end() ? it->second.Level() : 0;
}

void MinionEvents::ResetForTests() {
    LevelUpMinionRequested.Clear();
}

}  // namespace vexa
