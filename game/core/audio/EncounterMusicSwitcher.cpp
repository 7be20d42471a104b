#include "game/core/audio/EncounterMusicSwitcher.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Players/IMusicPlayer.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {
namespace {

void Switch(const char* state) {
    Audio* audio = Audio::Instance();
    if (IMusicPlayer* music = audio != nullptr ? audio->MusicPlayer() : nullptr)
        music->ApplyMusic(state, 2.0f, 1.0f, 0.1f, true);
}

}  // namespace

void EncounterMusicSwitcher::ToRaid01BossMusic() {
    Switch("Boss");
}

void EncounterMusicSwitcher::ToRaid02BossMusic() {
    Switch("FarmBoss");
}

void EncounterMusicSwitcher::ToFarmMusic() {
    Switch("Farm");
}

void EncounterMusicSwitcher::Reflect(engine::TypeBuilder<EncounterMusicSwitcher>& t) {
    t.Method("ToRaid01BossMusic", &EncounterMusicSwitcher::ToRaid01BossMusic)
        .Method("ToRaid02BossMusic", &EncounterMusicSwitcher::ToRaid02BossMusic)
        .Method("ToFarmMusic", &EncounterMusicSwitcher::ToFarmMusic);
}

namespace {
const engine::TypeRegistrar<EncounterMusicSwitcher> registrar("EncounterMusicSwitcher");
}  // namespace

}  // namespace vexa
