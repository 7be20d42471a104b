#include "game/core/audio/AudioStandIn.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace vexa {
namespace {

struct AudioState {
    float sound = 1.0f;
    float music = 1.0f;
    std::string musicState;
    std::vector<std::string> played;
};

AudioState& State() {
    static AudioState s;
    return s;
}

const bool registered = (engine::ProcessState::RegisterReset([] { AudioStandIn::ResetForTests(); }), true);

}  // namespace

float AudioStandIn::SoundVolume() {
    return State().sound;
}
void AudioStandIn::SetSoundVolume(float volume) {
    State().sound = std::clamp(volume, 0.0f, 1.0f);
}
float AudioStandIn::MusicVolume() {
    return State().music;
}
void AudioStandIn::SetMusicVolume(float volume) {
    State().music = std::clamp(volume, 0.0f, 1.0f);
}

void AudioStandIn::ApplyMusic(const std::string& state, float, float, float, bool ignoreIfSameState) {
    if (ignoreIfSameState && State().musicState == state) return;
    State().musicState = state;
    engine::Log::Debug("Music: " + state);
}

void AudioStandIn::StopMusic() {
    State().musicState.clear();
}
const std::string& AudioStandIn::musicState() {
    return State().musicState;
}

void AudioStandIn::Play(const std::string& sound) {
    // Kept short: only the latest sounds matter to tests and logs.
    auto& played = State().played;
    if (played.size() >= 256) played.erase(played.begin(), played.begin() + 128);
    played.push_back(sound);
}

const std::vector<std::string>& AudioStandIn::played() {
    return State().played;
}

void AudioStandIn::ResetForTests() {
    State() = AudioState{};
}

}  // namespace vexa
