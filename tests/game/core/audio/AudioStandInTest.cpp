/*
 * Drives the static mixer-parameter calls of AudioStandIn and the tweens that move the values. A
 * parameter is set at once or sent on a timed glide, frames are advanced by hand, and the result
 * is read back through GetMixerParameter, which returns false for a parameter that was never set.
 * Operation ids tie glides together, so a later call can replace or stop an earlier one.
 */
#include "game/core/audio/AudioStandIn.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using vexa::AudioStandIn;

class AudioStandInTest : public vexa::test::EngineFixture {
protected:
    static float Param(const char* name) {
        float value = -1.0f;
        EXPECT_TRUE(AudioStandIn::GetMixerParameter(name, value)) << name;
        return value;
    }
};

TEST_F(AudioStandInTest, AMixerParameterGlidesOnUnscaledTime) {
    float value = 0.0f;
    EXPECT_FALSE(AudioStandIn::GetMixerParameter("SoundsMuffle", value));
    AudioStandIn::SetMixerParameter("SoundsMuffle", 22000.0f);
    engine::Time::SetTimeScale(0.0f);
    AudioStandIn::AdjustAnyMixerParam("SoundsMuffle", 1500.0f, "", "", 1.0f);
    Frames(30);
    // Thirty frames are half of the one-second glide, so the value lies strictly between its ends;
    // the 31 after them pass the end by one frame.
    EXPECT_GT(Param("SoundsMuffle"), 1500.0f);
    EXPECT_LT(Param("SoundsMuffle"), 22000.0f);
    Frames(31);
    EXPECT_EQ(Param("SoundsMuffle"), 1500.0f);
}

TEST_F(AudioStandInTest, AParameterNeverSetStartsAtItsTarget) {
    AudioStandIn::AdjustAnyMixerParam("MusicMuffle", 1500.0f, "", "", 1.0f);
    Tick();
    EXPECT_EQ(Param("MusicMuffle"), 1500.0f);
}

TEST_F(AudioStandInTest, ARepeatedOperationIdReplacesItsRunningGlide) {
    AudioStandIn::SetMixerParameter("MusicVolAdjuster", 0.0f);
    AudioStandIn::AdjustAnyMixerParam("MusicVolAdjuster", -80.0f, "", "mute", 0.1f);
    AudioStandIn::AdjustAnyMixerParam("MusicVolAdjuster", 0.0f, "", "mute", 0.1f);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
    Frames(10);
    EXPECT_EQ(Param("MusicVolAdjuster"), 0.0f);
    // Killing by another operation's id stops that one too.
    AudioStandIn::AdjustAnyMixerParam("MusicVolAdjuster", -80.0f, "", "mute", 0.1f);
    AudioStandIn::AdjustAnyMixerParam("SoundsMuffle", 1500.0f, "mute", "", 0.1f);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
    // This list counts calls, not running glides: of the four, one was replaced, one finished, one
    // was killed and one still runs.
    EXPECT_EQ(AudioStandIn::mixerAdjustments().size(), 4u);
}

}  // namespace
