/*
 * Holds the nest's two shared events and reads the nest level from the progress save on each call,
 * so there is no second copy to go stale; the reset drops subscribers and leaves the saved level
 * alone.
 */
#include "game/core/level/NestEvents.h"

#include "engine/core/ProcessState.h"
#include "framework/save/Save.h"
#include "game/core/save/GameProgressSave.h"

namespace vexa {

namespace {
const engine::ProcessReset reset{[] { NestEvents::ResetForTests(); }};
}

engine::Event<int> NestEvents::LevelledUp;
engine::Event<> NestEvents::LevelUpRequested;

int NestEvents::Level() {
    GameProgressSave* progress = Save::Instance().GetData<GameProgressSave>();
    return progress != nullptr ? progress->GetBaseSave().NestLevel() : 0;
}

void NestEvents::ResetForTests() {
    LevelledUp.Clear();
    LevelUpRequested.Clear();
}

}  // namespace vexa
