/*
 * Keeps a registry of audio sources, each with an optional saved state that is filled on pause and
 * emptied on resume. Pausing records each living source before stopping it; resuming writes the
 * record back and restarts only what was playing. The isPaused flag makes both calls do nothing
 * when repeated, and destroyed sources are swept out along the way.
 */
#include "audio/Modules/Core/AudioPauseManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

AudioPauseManager::AudioPauseManager() = default;
AudioPauseManager::~AudioPauseManager() = default;

void AudioPauseManager::DropDestroyed() {
    // Sources die with their scenes; keeping them would grow the registry with every reload.
    std::erase_if(audioSourceStates, [](const Entry& e) { return e.source.IsNull(); });
}

void AudioPauseManager::RegisterAudioSource(engine::AudioSource* source) {
    if (source == nullptr) return;
    DropDestroyed();
    // Keeps each source in the registry once; the pause pass relies on this when it moves a state
    // into its entry.
    const bool known = std::any_of(audioSourceStates.begin(), audioSourceStates.end(),
                                   [source](const Entry& e) { return e.source == source; });
    if (!known) audioSourceStates.push_back({engine::Ref<engine::AudioSource>(source), std::nullopt});
}

void AudioPauseManager::UnregisterAudioSource(engine::AudioSource* source) {
    if (source == nullptr) return;
    std::erase_if(audioSourceStates, [source](const Entry& e) { return e.source == source; });
}

void AudioPauseManager::PauseAllAudio() {
    // A second pass would record the already paused sources as not playing, and resume would then
    // leave them silent.
    if (isPaused) return;
    DropDestroyed();
    // A copy of the sources, so a registration made from inside a pause does not disturb the pass.
    std::vector<engine::Ref<engine::AudioSource>> sources;
    sources.reserve(audioSourceStates.size());
    for (const Entry& e : audioSourceStates)
        sources.push_back(e.source);
    for (const auto& ref : sources) {
        engine::AudioSource* source = ref.Get();
        if (source == nullptr) continue;
        // Must be read before Pause below, or IsPlaying would no longer show what the source was
        // doing.
        AudioSourceState state{source->clip(), source->time(), source->timeSamples(), source->loop,
                               source->volume, source->pitch,  source->isPlaying()};
        // Looked up again by source, because a registration made during the pass may have shifted
        // or reallocated the entries.
        for (Entry& e : audioSourceStates) {
            if (e.source == source) e.state = std::move(state);
        }
        source->Pause();
    }
    isPaused = true;
}

void AudioPauseManager::ResumeAllAudio(bool resetAudioBeforeResume) {
    if (!isPaused) return;
    // Done before the loop, so the clips, positions and playback set there come after the restart.
    if (resetAudioBeforeResume) engine::AudioOutput::RestartOutput();
    DropDestroyed();
    for (Entry& e : audioSourceStates) {
        engine::AudioSource* source = e.source.Get();
        // A source registered during the pause has no saved state and is left as it is.
        if (source == nullptr || !e.state) continue;
        const AudioSourceState& s = *e.state;
        // The clip goes first because the saved position belongs to it.
        source->SetClip(s.Clip.Get());
        source->loop = s.Loop;
        source->volume = s.Volume;
        source->pitch = s.Pitch;
        // Falls back to the sample position when the time in seconds is refused.
        if (!source->SetTime(s.Time)) source->SetTimeSamples(s.TimeSamples);
        if (s.IsPlaying) source->Play();
    }
    for (Entry& e : audioSourceStates)
        e.state.reset();
    isPaused = false;
}

void AudioPauseManager::ResetAudioWorkaround() {
    // If audio is already paused this does nothing, and the next call resumes from the earlier
    // states, so the module ends up unpaused either way.
    PauseAllAudio();
    ResumeAllAudio(true);
}

int AudioPauseManager::registeredCount() const {
    return static_cast<int>(std::count_if(audioSourceStates.begin(), audioSourceStates.end(),
                                          [](const Entry& e) { return !e.source.IsNull(); }));
}

const AudioPauseManager::AudioSourceState* AudioPauseManager::SavedState(const engine::AudioSource* source) const {
    for (const Entry& e : audioSourceStates) {
        // Points into the registry, so use it at once: a registration, removal or resume can
        // invalidate it.
        if (e.source.Get() == source && e.state) return &*e.state;
    }
    return nullptr;
}

void AudioPauseManager::CleanupModule() {
    audioSourceStates.clear();
}

namespace {
const engine::TypeRegistrar<AudioPauseManager> registrar("AudioPauseManager",
                                                         [](engine::TypeBuilder<AudioPauseManager>&) {});
}

}  // namespace vexa
