/*
 * Turns samples or a sound file into a checked clip and uploads it to OpenAL when its buffer is
 * first asked for. Create and Load both end in Make, so samples from either source pass the same
 * checks. OnLoaded decodes through Load into a temporary clip and takes over its data. The
 * uploaded buffer is remembered with the device generation it was made under and counts as valid
 * only while that generation is current.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/OpenAlExtensions.h"
#include "engine/content/ContentRoot.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"

namespace engine {

AudioClip::~AudioClip() {
    // A buffer name means something only on the device that made it. After a device change the
    // same number could belong to another clip's buffer, so it must not be deleted here.
    if (buffer_ == 0 || bufferGeneration_ != AudioOutput::deviceGeneration()) return;
    // OpenAL refuses to delete a buffer that is still attached to a source, so detaching comes
    // first.
    AudioOutput::DetachBuffer(buffer_);
    alDeleteBuffers(1, &buffer_);
}

Result<std::unique_ptr<AudioClip>> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                                     int frequency) {
    // Built before the call because name is moved from there.
    std::string what = "clip " + name;
    return Make(std::move(what), std::move(name), std::move(samples), channels, frequency);
}

Result<std::unique_ptr<AudioClip>> AudioClip::Make(std::string what, std::string name, std::vector<float> samples,
                                                   int channels, int frequency) {
    if (channels != 1 && channels != 2) return Fail(what + ": only mono and stereo clips are played");
    if (frequency <= 0) return Fail(what + ": the sample rate must be above 0");
    if (samples.size() % static_cast<size_t>(channels) != 0) {
        return Fail(what + ": the sample count is not a whole number of frames");
    }
    // OpenAL sizes buffers in ints of bytes.
    if (samples.size() > static_cast<size_t>(std::numeric_limits<int>::max()) / sizeof(float)) {
        return Fail(what + ": too long to play");
    }
    // A float file can hold anything; a NaN, an infinity or a wild value would pin the whole mix at full scale.
    const auto bad = std::find_if(samples.begin(), samples.end(), [](float s) { return !(std::abs(s) <= kMaxSample); });
    // The search negates "within the limit" instead of testing "above the limit", since every
    // comparison with NaN is false and a NaN would slip through the second form.
    if (bad != samples.end()) {
        // Interleaved samples are divided down to a frame: index 7 in a stereo clip is frame 3.
        const auto frame = (bad - samples.begin()) / channels;
        const char* kind = std::isnan(*bad)   ? "a sample that is not a number"
                           : std::isinf(*bad) ? "an infinite sample"
                                              : "a sample far beyond full scale";
        return Fail(what + ": " + kind + " at frame " + std::to_string(frame));
    }
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    clip->data_ = std::move(samples);
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    return clip;
}

Result<std::unique_ptr<AudioClip>> AudioClip::Load(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    // With no handle to ask, libsndfile reports the last failed open when given null.
    if (file == nullptr) return Fail("clip " + path + ": " + sf_strerror(nullptr));
    if (info.channels != 1 && info.channels != 2) {
        sf_close(file);
        return Fail("clip " + path + ": only mono and stereo clips are played");
    }
    // Gives 536870911 frames for mono and 268435455 for stereo. The channel check above keeps the
    // divisor from being 0, and the limit is applied before the vector is sized, so a huge frame
    // count in a damaged header cannot trigger a huge allocation.
    const sf_count_t maxFrames =
        static_cast<sf_count_t>(std::numeric_limits<int>::max() / sizeof(float)) / info.channels;
    if (info.frames < 0 || info.frames > maxFrames) {
        sf_close(file);
        return Fail("clip " + path + ": too long to play");
    }
    std::vector<float> samples(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    const sf_count_t read = sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    // Fewer frames may be decoded than the header promised; this drops the unread tail, which
    // would otherwise play as silence.
    samples.resize(static_cast<size_t>(read) * static_cast<size_t>(info.channels));
    std::string name = path;
    if (const auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
    // The folder is cut off first, so a dot in a folder name does not count. "sounds/hit.soft.wav"
    // becomes "hit.soft", and a name whose only dot comes first stays whole.
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.erase(dot);
    return Make("clip " + path, std::move(name), std::move(samples), info.channels, info.samplerate);
}

void AudioClip::Reflect(TypeBuilder<AudioClip>& t) {
    t.Field("file", &AudioClip::file_);
}

void AudioClip::OnLoaded() {
    auto decoded = Load(ContentRoot::File(file_).string());
    if (!decoded) {
        Log::Error(path() + ": " + decoded.error().message + "; the clip plays nothing", this);
        return;
    }
    data_ = std::move((*decoded)->data_);
    channels_ = (*decoded)->channels_;
    frequency_ = (*decoded)->frequency_;
}

namespace {
const TypeRegistrar<AudioClip> registrar("AudioClip");
}

// Const because the upload is only a cache, kept in mutable fields.
unsigned AudioClip::buffer() const {
    if (!AudioOutput::EnsureDevice()) return 0;
    if (buffer_ != 0 && bufferGeneration_ == AudioOutput::deviceGeneration()) return buffer_;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    // The byte count fits ALsizei because the samples came through Make, which caps their number.
    alBufferData(buffer, channels_ == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, data_.data(),
                 static_cast<ALsizei>(data_.size() * sizeof(float)), frequency_);
    AudioOutput::NoteBuffer(buffer);
    buffer_ = buffer;
    bufferGeneration_ = AudioOutput::deviceGeneration();
    return buffer_;
}

}  // namespace engine
