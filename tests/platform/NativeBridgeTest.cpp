/*
 * Exercises the by-name access to native classes and objects, first against the desktop bridge and
 * then against a fake that is installed in its place. NativeClass and NativeObject forward to
 * whichever bridge is current, and a value that is missing or of another kind comes back as an
 * empty optional or std::monostate. The fake records what reached it, which lets a test prove that
 * a call was never forwarded.
 */
#include "platform/NativeBridge.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/FakeNativeBridge.h"
#include "platform/Haptics.h"
#include "platform/NativeClass.h"
#include "platform/NativeObject.h"
#include "platform/RecordingHaptics.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::NativeClass;
using platform::NativeObject;

using NativeBridgeTest = vexa::test::EngineFixture;

TEST_F(NativeBridgeTest, TheDesktopBridgeAnswersTheHapticConstantsWithThePhoneValues) {
    const NativeClass constants("android.view.HapticFeedbackConstants");
    EXPECT_EQ(constants.GetStatic<int>("KEYBOARD_TAP"), 3);
    EXPECT_EQ(constants.GetStatic<int>("VIRTUAL_KEY"), 1);
    EXPECT_EQ(constants.GetStatic<int>("FLAG_IGNORE_GLOBAL_SETTING"), 2);
    // A field of another kind is not an int.
    EXPECT_EQ(constants.GetStatic<std::string>("KEYBOARD_TAP"), std::nullopt);
}

TEST_F(NativeBridgeTest, TheDesktopPlayerViewPlaysHapticsOnTheHapticsStandIn) {
    auto haptics = std::make_shared<platform::RecordingHaptics>();
    // Installed before the view is called, so that the pulse lands in this recorder, which the
    // test still holds.
    platform::Haptics::Set(haptics);
    clock_->Advance(2.5);
    const NativeObject view = NativeObject::From(platform::NativeBridge::Instance().PlayerView());
    ASSERT_FALSE(view.IsNull());
    EXPECT_EQ(platform::NativeValueAs<bool>(view.Call("performHapticFeedback", 1, 2)), true);
    ASSERT_EQ(haptics->pulses.size(), 1u);
    // The pulse holds the two call arguments and then the engine time, 2.5 after the Advance
    // above.
    EXPECT_EQ(haptics->pulses[0], (platform::RecordingHaptics::Pulse{1, 2, 2.5}));
}

TEST_F(NativeBridgeTest, AnUnknownMemberAnswersNothingAndIsLoggedOnce) {
    const NativeClass unknown("com.example.Missing");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(unknown.GetStatic<int>("VALUE"), std::nullopt);
        // The argument changes on each pass, yet the call still counts as the same unknown member
        // for logging.
        EXPECT_TRUE(std::holds_alternative<std::monostate>(unknown.CallStatic("run", i)));
    }
    // Six failed accesses give two warnings, one for the field VALUE and one for the method run.
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 2);
}

TEST_F(NativeBridgeTest, NoObjectNeverReachesTheBridge) {
    auto fake = std::make_shared<platform::FakeNativeBridge>();
    platform::NativeBridge::Set(fake);
    // A monostate, the answer of a call that found nothing, turns into a null object, so results
    // can be chained without a check in between.
    const NativeObject none = NativeObject::From(std::monostate{});
    EXPECT_TRUE(none.IsNull());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(none.Call("performHapticFeedback", 1, 2)));
    EXPECT_EQ(none.Get<int>("field"), std::nullopt);
    EXPECT_TRUE(fake->calls.empty());
}

TEST_F(NativeBridgeTest, TheFakeAnswersAsScriptedAndRecordsArguments) {
    auto fake = std::make_shared<platform::FakeNativeBridge>();
    fake->SetStatic("a.B", "X", 7);
    // Scripted answers for calls are keyed by the member name alone, while static fields also need
    // their class.
    fake->callResults["go"] = std::string("done");
    platform::NativeBridge::Set(fake);

    EXPECT_EQ(NativeClass("a.B").GetStatic<int>("X"), 7);
    EXPECT_EQ(NativeClass("a.B").GetStatic<int>("Y"), std::nullopt);
    const NativeObject view = NativeObject::From(platform::NativeBridge::Instance().PlayerView());
    EXPECT_EQ(platform::NativeValueAs<std::string>(view.Call("go", 4, std::string("s"))), "done");

    // The read of Y is recorded although it found no value.
    EXPECT_EQ(fake->staticReads, (std::vector<std::string>{"a.B.X", "a.B.Y"}));
    ASSERT_EQ(fake->calls.size(), 1u);
    EXPECT_EQ(fake->calls[0].member, "go");
    EXPECT_EQ(fake->calls[0].args, (platform::NativeArgs{4, std::string("s")}));
}

}  // namespace
