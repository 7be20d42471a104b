// A decoded sound: float samples (interleaved when stereo) at the clip's own rate, uploaded to the output on demand.
// As content it is an asset naming its sound file: {"type": "AudioClip", "fields": {"file": "sounds/click.wav"}}.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Result.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

class AudioClip : public DataAsset {
public:
    AudioClip() = default;
    ~AudioClip() override;

    // Beyond this (12 dB over full scale) a sample is taken for a broken file rather than a loud one.
    static constexpr float kMaxSample = 4.0f;

    // A clip from samples made in code; mono or stereo, a rate above 0, every sample finite and within kMaxSample.
    // Anything else is refused.
    static Result<std::unique_ptr<AudioClip>> Create(std::string name, std::vector<float> samples, int channels,
                                                     int frequency);
    // A clip decoded from a sound file (WAV, FLAC, Ogg Vorbis: whatever libsndfile reads), refused as Create refuses,
    // with the file's path in the reason.
    static Result<std::unique_ptr<AudioClip>> Load(const std::string& path);

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Samples per channel.
    std::int64_t samples() const { return static_cast<std::int64_t>(data_.size()) / channels_; }
    float length() const {
        return frequency_ > 0 ? static_cast<float>(static_cast<double>(samples()) / frequency_) : 0.0f;
    }
    const std::vector<float>& data() const { return data_; }

    // The OpenAL buffer on the current device, uploaded on first use; 0 when there is no device.
    unsigned buffer() const;

    // Decodes `file` (a content path); a file that cannot be read or is refused leaves the clip empty, which plays
    // nothing.
    void OnLoaded() override;
    static void Reflect(TypeBuilder<AudioClip>& t);

private:
    // Create's checks, with `what` naming the clip (or its file) in every refusal.
    static Result<std::unique_ptr<AudioClip>> Make(std::string what, std::string name, std::vector<float> samples,
                                                   int channels, int frequency);

    std::string file_;
    std::vector<float> data_;
    int channels_ = 1;
    int frequency_ = 0;
    mutable unsigned buffer_ = 0;
    mutable std::uint32_t bufferGeneration_ = 0;
};

}  // namespace engine
