/*
 * Sends encounter events down one of two separate routes. The theme methods go through the audio
 * singleton's music player by state name, while the section methods go through the referenced
 * sectioned music system. Neither route touches the other, so a theme change leaves the queued
 * section as it is. When its target is absent, each route does nothing.
 */
#include "game/core/audio/EncounterMusicSwitcher.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Players/IMusicPlayer.h"
#include "audio/MusicSystem/DynamicMusicSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {
namespace {

// The themes share these arguments, so they change over alike. AudioStandIn::ApplyMusic takes the
// same five as state, fade-out, fade-in, delay and whether to ignore a repeat of the current
// state.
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

void EncounterMusicSwitcher::ToFightSection() {
    QueueSection("Fight");
}

void EncounterMusicSwitcher::ToExploreSection() {
    QueueSection("Explore");
}

// Waking comes before queueing, so the request goes to a system that is already switched on.
void EncounterMusicSwitcher::QueueSection(const char* section) {
    music::DynamicMusicSystem* music = _sectionedMusic.Get();
    if (music == nullptr) return;
    if (!music->sceneObject().activeInHierarchy()) music->sceneObject().SetActive(true);
    music->QueueSectionAllTracks(section);
}

void EncounterMusicSwitcher::Reflect(engine::TypeBuilder<EncounterMusicSwitcher>& t) {
    t.Field("_sectionedMusic", &EncounterMusicSwitcher::_sectionedMusic)
        .Method("ToRaid01BossMusic", &EncounterMusicSwitcher::ToRaid01BossMusic)
        .Method("ToRaid02BossMusic", &EncounterMusicSwitcher::ToRaid02BossMusic)
        .Method("ToFarmMusic", &EncounterMusicSwitcher::ToFarmMusic)
        .Method("ToFightSection", &EncounterMusicSwitcher::ToFightSection)
        .Method("ToExploreSection", &EncounterMusicSwitcher::ToExploreSection);
}

namespace {
const engine::TypeRegistrar<EncounterMusicSwitcher> registrar("EncounterMusicSwitcher");
}  // namespace

}  // namespace vexa
