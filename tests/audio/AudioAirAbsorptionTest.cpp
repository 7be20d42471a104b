#include "audio/Modules/Playback/AudioAirAbsorption.h"

#include "audio/Modules/Playback/AirAbsorptionFilterHolder.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "tests/audio/PlaybackFixture.h"

namespace vexa::test {
namespace {

class AudioAirAbsorptionTest : public PlaybackFixture {
protected:
    // A source outside the pools with a filter holder over a range of 5, set to 500 Hz before each update.
    engine::AudioSource* Source(engine::Vector3 at, bool holder = true, bool filterOn = true) {
        engine::SceneObject* object = engine::SceneObject::Create("Prop");
        object->transform().SetPosition(at);
        auto* source = object->AddComponent<engine::AudioSource>();
        filter_ = object->AddComponent<engine::AudioLowPassFilter>();
        filter_->cutoffFrequency = 500.0f;
        filter_->SetEnabled(filterOn);
        if (holder) object->AddComponent<AirAbsorptionFilterHolder>()->Filter = filter_;
        return source;
    }
    engine::AudioLowPassFilter* filter_ = nullptr;
};

TEST_F(AudioAirAbsorptionTest, TheCutoffFallsWithDistanceFromTheListenerOverTheHoldersRange) {
    auto* module = audio_->sceneObject().AddComponent<AudioAirAbsorption>();
    listener_->transform().SetPosition({1.0f, 0.0f, 0.0f});
    Tick();
    struct Case {
        engine::Vector3 at;
        bool holder;
        bool filterOn;
        float cutoff;
    } cases[] = {
        {{1.0f, 0.0f, 0.0f}, true, true, 22000.0f},  // at the listener
        {{3.5f, 0.0f, 0.0f}, true, true, 11500.0f},  // halfway through the range
        {{11.0f, 0.0f, 0.0f}, true, true, 1000.0f},  // twice the range
        {{3.5f, 0.0f, 0.0f}, false, true, 500.0f},   // no holder: left alone
        {{3.5f, 0.0f, 0.0f}, true, false, 500.0f},   // filter off: left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << c.holder << c.filterOn);
        module->UpdateAirAbsorptionForSource(Source(c.at, c.holder, c.filterOn));
        EXPECT_FLOAT_EQ(filter_->cutoffFrequency, c.cutoff);
    }
    module->UpdateAirAbsorptionForSource(nullptr);
}

}  // namespace
}  // namespace vexa::test
