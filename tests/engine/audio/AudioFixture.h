// A world with the loopback output capturing, clips made in code and measurements of what came out.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {

class AudioFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A failed assertion here returns before capturing is switched on, and GoogleTest then
        // skips the test body, so a machine without audio fails at this line and not in a later
        // measurement.
        ASSERT_TRUE(engine::AudioOutput::available());
        engine::AudioOutput::SetCapturing(true);
    }

    // A mono clip at the output's rate holding one value throughout.
    engine::AudioClip* Constant(float value, std::int64_t samples) {
        return Keep(std::vector<float>(static_cast<size_t>(samples), value));
    }
    // The phase is computed from the sample index rather than summed step by step, so rounding
    // does not build up over a long clip. At 12000 Hz and 48000 samples a second the values run 0,
    // 0.5, 0, -0.5.
    engine::AudioClip* Sine(float hz, std::int64_t samples, float amplitude = 0.5f) {
        std::vector<float> data(static_cast<size_t>(samples));
        for (size_t i = 0; i < data.size(); ++i) {
            data[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) /
                                                              engine::AudioOutput::kSampleRate));
        }
        return Keep(std::move(data));
    }
    // The clip is handed to clips_ and the caller gets a plain pointer. That pointer stays good
    // when the vector grows, because growing moves the owners and not the clips.
    engine::AudioClip* Keep(std::vector<float> data) {
        auto clip = engine::AudioClip::Create("clip", std::move(data), 1, engine::AudioOutput::kSampleRate);
        EXPECT_TRUE(clip.has_value());
        clips_.push_back(std::move(*clip));
        return clips_.back().get();
    }

    engine::AudioSource* Source(engine::AudioClip* clip, const char* name = "Source") {
        auto* source = engine::SceneObject::Create(name)->AddComponent<engine::AudioSource>();
        source->SetClip(clip);
        return source;
    }

    static const std::vector<float>& Out() { return engine::AudioOutput::captured(); }
    static std::int64_t CapturedFrames() { return static_cast<std::int64_t>(Out().size()) / 2; }
    // Captured samples are interleaved in stereo, so frame 3 on channel 1 is element 7. The frame
    // has to be below CapturedFrames().
    static float At(std::int64_t frame, int channel = 0) { return Out()[static_cast<size_t>(frame * 2 + channel)]; }
    // The first captured frame above the noise floor on either channel, or -1.
    static std::int64_t FirstSound(std::int64_t from = 0) {
        for (std::int64_t f = from; f < CapturedFrames(); ++f) {
            if (std::abs(At(f, 0)) > 1e-4f || std::abs(At(f, 1)) > 1e-4f) return f;
        }
        return -1;
    }
    // Searches backwards, so a silent gap between two sounds is not mistaken for the end.
    static std::int64_t LastSound() {
        for (std::int64_t f = CapturedFrames() - 1; f >= 0; --f) {
            if (std::abs(At(f, 0)) > 1e-4f || std::abs(At(f, 1)) > 1e-4f) return f;
        }
        return -1;
    }
    // Root mean square of one channel over captured frames [from, to).
    static double Rms(std::int64_t from, std::int64_t to, int channel = 0) {
        double sum = 0.0;
        for (std::int64_t f = from; f < to; ++f)
            sum += static_cast<double>(At(f, channel)) * At(f, channel);
        // An empty range gives 0 instead of dividing by zero.
        return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
    }

    std::vector<std::unique_ptr<engine::AudioClip>> clips_;
};

}  // namespace vexa::test
