/*
 * Keeps audio requests as plain data and plays nothing: volumes, the music state, recent sounds
 * and mixer values sit in one shared state that callers can read back. Mixer changes are the one
 * part that runs over time, through tweens that write into the same map SetMixerParameter uses.
 */
#include "game/core/audio/AudioStandIn.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/tween/Tweens.h"

namespace vexa {
namespace {

struct AudioState {
    float sound = 1.0f;
    float music = 1.0f;
    std::string musicState;
    std::vector<std::string> played;
    std::set<std::string> missingSounds;
    std::map<std::string, float> mixer;
    std::vector<AudioStandIn::MixerAdjustment> adjustments;
};

// Built on first use, so code running during static initialisation can call in before this file's
// own globals are set up.
AudioState& State() {
    static AudioState s;
    return s;
}

const engine::ProcessReset reset{[] { AudioStandIn::ResetForTests(); }};

}  // namespace

float AudioStandIn::SoundVolume() {
    return State().sound;
}
void AudioStandIn::SetSoundVolume(float volume) {
    // Values outside the range are cut to it, so 1.5 is stored as 1 and -0.2 as 0.
    State().sound = std::clamp(volume, 0.0f, 1.0f);
}
float AudioStandIn::MusicVolume() {
    return State().music;
}
void AudioStandIn::SetMusicVolume(float volume) {
    State().music = std::clamp(volume, 0.0f, 1.0f);
}

void AudioStandIn::ApplyMusic(const std::string& state, float, float, float, bool ignoreIfSameState) {
    // Asking for the current state again with the flag set leaves no second log line. The three
    // unnamed numbers have no effect.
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
    // At 256 entries the oldest 128 are dropped, so the list goes on with 129 after the push.
    // Positions in it are therefore not stable.
    if (played.size() >= 256) played.erase(played.begin(), played.begin() + 128);
    played.push_back(sound);
}

const std::vector<std::string>& AudioStandIn::played() {
    return State().played;
}

bool AudioStandIn::HasSound(const std::string& sound) {
    // Any name that is not empty counts as present until SetSoundMissing marks it.
    return !sound.empty() && !State().missingSounds.contains(sound);
}

void AudioStandIn::SetSoundMissing(const std::string& sound, bool missing) {
    if (missing) {
        State().missingSounds.insert(sound);
    } else {
        State().missingSounds.erase(sound);
    }
}

void AudioStandIn::SetMixerParameter(const std::string& parameter, float value) {
    State().mixer[parameter] = value;
}

bool AudioStandIn::GetMixerParameter(const std::string& parameter, float& value) {
    auto it = State().mixer.find(parameter);
    // An unknown parameter leaves `value` untouched, which the tween's getter below relies on.
    if (it == State().mixer.end()) return false;
    value = it->second;
    return true;
}

void AudioStandIn::AdjustAnyMixerParam(const std::string& parameter, float value, const std::string& killOperationId,
                                       const std::string& thisOperationId, float duration) {
    // Stops the named earlier operation and any running one with this call's own id, so that they
    // do not go on writing beside the new tween.
    if (!killOperationId.empty()) engine::Tweens::Kill(killOperationId);
    if (!thisOperationId.empty()) engine::Tweens::Kill(thisOperationId);
    auto& adjustments = State().adjustments;
    if (adjustments.size() >= 256) adjustments.erase(adjustments.begin(), adjustments.begin() + 128);
    adjustments.push_back({parameter, value, duration});
    auto tween = engine::Tweens::To(
                     [parameter, value] {
                         // A parameter that was never set starts at the target: with a target of
                         // 0.5 the tween runs from 0.5 to 0.5. One stored as 1 moves from 1 to
                         // 0.5.
                         float current = value;
                         GetMixerParameter(parameter, current);
                         return current;
                     },
                     [parameter](float v) { SetMixerParameter(parameter, v); }, value, duration)
                     .SetUpdate(true);
    // Without an id, later calls have no name by which to stop this tween.
    if (!thisOperationId.empty()) tween.SetId(thisOperationId);
}

const std::vector<AudioStandIn::MixerAdjustment>& AudioStandIn::mixerAdjustments() {
    return State().adjustments;
}

void AudioStandIn::ResetForTests() {
    // Assigns into the existing object, so references from played() or mixerAdjustments() stay
    // valid and see empty lists.
    State() = AudioState{};
}

}  // namespace vexa
