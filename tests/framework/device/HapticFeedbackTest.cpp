/*
 * Checks when a haptic pulse is played, which constant it carries and when the player's setting is
 * consulted. Most of the tests register a provider holding the settings, advance the fake clock,
 * call Emit and inspect a recorder that takes the device's place. The last two install a fake
 * native bridge and look at the calls made on it instead. HapticFeedback remembers the setting and
 * the last pulse between calls, so emits that are meant to play are spaced by more than a tenth of
 * a second.
 */
#include "framework/device/HapticFeedback.h"

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/core/CoreServices.h"
#include "framework/core/IGameSettings.h"
#include "framework/core/IServiceProvider.h"
#include "platform/FakeNativeBridge.h"
#include "platform/Haptics.h"
#include "platform/NativeBridge.h"
#include "platform/RecordingHaptics.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::RecordingHaptics;
using vexa::HapticFeedback;

// Android's numbers for KEYBOARD_TAP, VIRTUAL_KEY and FLAG_IGNORE_GLOBAL_SETTING, expected in the
// tests that install no bridge of their own.
constexpr int KeyboardTap = 3;
constexpr int VirtualKey = 1;
constexpr int IgnoreGlobalSetting = 2;

class Settings : public vexa::IGameSettings {
public:
    bool haptics = true;
    bool IsMusicEnabled() const override { return true; }
    bool IsSoundEnabled() const override { return true; }
    bool IsHapticEnabled() const override { return haptics; }
};

// The game scene's provider is a component, so destroying its object takes the settings away.
class Provider : public engine::Component, public vexa::IServiceProvider {
public:
    // Not owned; null stands for a provider whose settings are not there yet.
    Settings* settings = nullptr;
    vexa::UIManager* UIManager() const override { return nullptr; }
    vexa::CoreSceneManager* CoreSceneManager() const override { return nullptr; }
    vexa::BaseCameraManager* BaseCameraManager() const override { return nullptr; }
    vexa::IGameSettings* GameSettings() const override { return settings; }
    std::int64_t LocalTimestamp() const override { return 0; }
    std::int64_t ServerTimestamp() const override { return 0; }
};

class HapticFeedbackTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::Haptics::Set(haptics);
    }

    Provider* RegisterProvider(Settings* withSettings) {
        auto* provider = engine::SceneObject::Create("Game")->AddComponent<Provider>();
        provider->settings = withSettings;
        // A later call replaces the provider, which lets a test go from no settings to real ones.
        vexa::CoreServices::Init(provider);
        return provider;
    }

    // Emits after `seconds` more of real time.
    void EmitAfter(double seconds, int strength) {
        clock_->Advance(seconds);
        HapticFeedback::Emit(strength);
    }

    std::vector<double> PulseTimes() const {
        std::vector<double> out;
        for (const auto& p : haptics->pulses)
            out.push_back(p.realtime);
        return out;
    }

    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
    Settings settings;
};

TEST_F(HapticFeedbackTest, StrengthPicksTheConstantAndThePulseIgnoresTheSystemSetting) {
    RegisterProvider(&settings);
    struct Case {
        int strength;
        int constant;
    };
    // Strengths 1 and 2 give the virtual key; 0 and values outside the range, such as 3 or -1,
    // give the keyboard tap.
    const std::vector<Case> cases = {
        {0, KeyboardTap}, {1, VirtualKey}, {2, VirtualKey}, {3, KeyboardTap}, {-1, KeyboardTap}};
    for (const auto& c : cases) {
        haptics->pulses.clear();
        EmitAfter(0.2, c.strength);
        ASSERT_EQ(haptics->pulses.size(), 1u) << "strength " << c.strength;
        EXPECT_EQ(haptics->pulses[0].feedbackConstant, c.constant) << "strength " << c.strength;
        EXPECT_EQ(haptics->pulses[0].flags, IgnoreGlobalSetting) << "strength " << c.strength;
    }
}

TEST_F(HapticFeedbackTest, PulsesCloserThanATenthOfASecondOfRealTimeAreDropped) {
    RegisterProvider(&settings);
    EmitAfter(1.0, 1);
    EmitAfter(0.05, 1);  // dropped
    EmitAfter(0.07, 1);  // 0.12 s after the last pulse played
    EmitAfter(0.05, 0);  // dropped
    // The emits fall at 1.0, 1.05, 1.12 and 1.17. The gap counts from the last pulse played, not
    // the last one asked for: 1.12 is just 0.07 after the dropped request but 0.12 after 1.0, so
    // it plays, and 1.17 is 0.05 after that.
    const std::vector<double> times = PulseTimes();
    ASSERT_EQ(times.size(), 2u);
    EXPECT_DOUBLE_EQ(times[0], 1.0);
    EXPECT_DOUBLE_EQ(times[1], 1.12);
}

TEST_F(HapticFeedbackTest, TheGapRunsOnRealTimeNotGameTime) {
    RegisterProvider(&settings);
    engine::Time::SetTimeScale(0.0f);
    // This first pulse comes without any clock advance before it and must still play.
    HapticFeedback::Emit(1);
    Frames(3, 0.05);  // 0.15 s of real time with the game paused
    HapticFeedback::Emit(1);
    EXPECT_EQ(haptics->pulses.size(), 2u);
}

TEST_F(HapticFeedbackTest, TheSettingIsReadOnceUntilRefreshed) {
    RegisterProvider(&settings);
    EmitAfter(0.2, 1);
    settings.haptics = false;
    EmitAfter(0.2, 1);  // not re-read yet
    EXPECT_EQ(haptics->pulses.size(), 2u);

    // The changed setting is taken up only after this call. The two emits below are 0.2 s apart,
    // so it is the setting that silences them and not the gap.
    HapticFeedback::RefreshHapticSettings();
    EmitAfter(0.2, 1);
    EmitAfter(0.2, 2);
    EXPECT_EQ(haptics->pulses.size(), 2u);

    settings.haptics = true;
    HapticFeedback::RefreshHapticSettings();
    EmitAfter(0.2, 1);
    EXPECT_EQ(haptics->pulses.size(), 3u);
}

// Absent settings silence a pulse but are not remembered as an answer: the third emit plays
// without a RefreshHapticSettings in between.
TEST_F(HapticFeedbackTest, WithoutGameSettingsHapticsStayOffUntilTheyCanBeRead) {
    EmitAfter(0.2, 1);  // no provider at all: must not throw
    RegisterProvider(nullptr);
    EmitAfter(0.2, 1);  // a provider without settings
    EXPECT_TRUE(haptics->pulses.empty());

    // A pulse asked for before the game scene existed must not switch haptics off for the rest of the run.
    RegisterProvider(&settings);
    EmitAfter(0.2, 1);
    EXPECT_EQ(haptics->pulses.size(), 1u);
}

TEST_F(HapticFeedbackTest, ADestroyedProviderKeepsTheLastSettingRead) {
    Provider* provider = RegisterProvider(&settings);
    EmitAfter(0.2, 1);
    engine::Object::Destroy(&provider->sceneObject());
    Tick();
    // The refresh finds no provider to ask, so the true read earlier stands and the second pulse
    // plays. Being without a provider silences haptics only while no setting has been read yet.
    HapticFeedback::RefreshHapticSettings();
    EmitAfter(0.2, 1);
    EXPECT_EQ(haptics->pulses.size(), 2u);
}

TEST_F(HapticFeedbackTest, NativeValuesAndThePlayerViewAreReadOnce) {
    auto bridge = std::make_shared<platform::FakeNativeBridge>();
    // Values unlike the usual 3, 1 and 2 prove that the constants come from the bridge.
    bridge->SetStatic("android.view.HapticFeedbackConstants", "KEYBOARD_TAP", 11);
    bridge->SetStatic("android.view.HapticFeedbackConstants", "VIRTUAL_KEY", 12);
    bridge->SetStatic("android.view.HapticFeedbackConstants", "FLAG_IGNORE_GLOBAL_SETTING", 13);
    platform::NativeBridge::Set(bridge);
    RegisterProvider(&settings);

    EmitAfter(0.2, 2);
    EmitAfter(0.2, 0);
    EmitAfter(0.2, 1);

    // Three pulses, yet three reads in total: each constant is looked up once and then reused.
    EXPECT_EQ(bridge->staticReads.size(), 3u);
    EXPECT_EQ(bridge->playerViewFetches, 1);
    ASSERT_EQ(bridge->calls.size(), 3u);
    const std::vector<platform::NativeArgs> expected = {{12, 13}, {11, 13}, {12, 13}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(bridge->calls[i].member, "performHapticFeedback");
        EXPECT_EQ(bridge->calls[i].args, expected[i]) << "pulse " << i;
    }
}

TEST_F(HapticFeedbackTest, WithoutAPlayerViewNothingIsCalled) {
    auto bridge = std::make_shared<platform::FakeNativeBridge>();
    bridge->playerView = std::monostate{};
    platform::NativeBridge::Set(bridge);
    RegisterProvider(&settings);
    EmitAfter(0.2, 1);
    EmitAfter(0.2, 1);
    EXPECT_TRUE(bridge->calls.empty());
    // The empty result is kept as well: the second pulse does not ask for the view again.
    EXPECT_EQ(bridge->playerViewFetches, 1);
}

}  // namespace
