/*
 * Calls the desktop plugin through NativeClass, by class and member name, and checks what comes
 * back. Returned values can be read at once, while the consent answer travels as a message through
 * NativeMessages and needs a Tick. Arguments are matched by kind at run time, so a call with the
 * wrong kinds compiles and has to be turned down by the plugin itself.
 */
#include "platform/DesktopKorvelPlugin.h"

#include <chrono>
#include <string>
#include <vector>

#include "platform/NativeBridge.h"
#include "platform/NativeClass.h"
#include "platform/NativeMessages.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::DesktopKorvelPlugin;
using platform::NativeClass;
using platform::NativeValueAs;

using DesktopKorvelPluginTest = vexa::test::EngineFixture;

TEST_F(DesktopKorvelPluginTest, TheConsentFlowAlwaysReportsDoneToKorvelOnALaterFrame) {
    std::vector<std::string> got;
    platform::NativeMessages::Register(DesktopKorvelPlugin::MessageReceiver,
                                       [&](const std::string& m, const std::string& t) { got.push_back(m + ":" + t); });
    NativeClass(DesktopKorvelPlugin::SdkClass).CallStatic("ShowGoogleCMPPopup");
    EXPECT_TRUE(got.empty());  // the phone answers later, never inside the call
    Tick();
    // The method name is compared letter for letter, so this spelling has to stay the one the
    // plugin sends.
    EXPECT_EQ(got, std::vector<std::string>{"GooleCMPCallback:Done"});
}

TEST_F(DesktopKorvelPluginTest, EventsAreCountedAndEachInitStartsANewSessionWithoutLoggingTheToken) {
    const NativeClass sdk(DesktopKorvelPlugin::SdkClass);
    const std::string token = "5f0c1e2d-aaaa-bbbb-cccc-0123456789ab";
    sdk.CallStatic("Init", token, std::string("game"));
    const auto first = NativeValueAs<std::string>(sdk.CallStatic("getSessionId"));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->size(), 32u);
    // Init leaves the count at 0 and each accepted SendEvent adds one, so the three calls below
    // give 3.
    EXPECT_EQ(NativeValueAs<int>(sdk.CallStatic("getEventSeq")), 0);
    for (int i = 0; i < 3; ++i)
        sdk.CallStatic("SendEvent", std::string("ping"), std::string("{}"), std::string(""));
    EXPECT_EQ(NativeValueAs<int>(sdk.CallStatic("getEventSeq")), 3);

    sdk.CallStatic("Init", token, std::string("game"));
    EXPECT_NE(NativeValueAs<std::string>(sdk.CallStatic("getSessionId")), first);
    // The token is looked for anywhere in a line, so a log text that merely embeds it fails too.
    for (const std::string& line : Logged(engine::LogType::Debug))
        EXPECT_EQ(line.find(token), std::string::npos) << line;
}

TEST_F(DesktopKorvelPluginTest, CallsWithArgumentsThePluginDoesNotTakeAnswerNothing) {
    const NativeClass sdk(DesktopKorvelPlugin::SdkClass);
    // The second argument is an int where the accepted call passes a string, so the event is not
    // counted and the sequence stays at 0.
    sdk.CallStatic("SendEvent", std::string("ping"), 3, std::string(""));
    EXPECT_EQ(NativeValueAs<int>(sdk.CallStatic("getEventSeq")), 0);
    const NativeClass wrapper(DesktopKorvelPlugin::WrapperClass);
    // std::monostate is the variant's alternative for no value, which keeps a refused call
    // distinct from one that returns 0 or false.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(
        wrapper.CallStatic("firebaseAdRevenue", std::string("rew"), 1, std::string("n"), std::string("u"))));
    // One warning comes from the refused SendEvent and one from the refused firebaseAdRevenue.
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 2);
}

TEST_F(DesktopKorvelPluginTest, TheDesktopAnswersWithDesktopValues) {
    const NativeClass sdk(DesktopKorvelPlugin::SdkClass);
    EXPECT_EQ(NativeValueAs<std::string>(sdk.CallStatic("getInstallStore")), "desktop");
    EXPECT_EQ(sdk.GetStatic<std::string>("IDFA"), "");
    sdk.CallStatic("determineAdvertisingInfo");
    EXPECT_EQ(sdk.GetStatic<bool>("CheckIdfa"), false);
    // IDFA is read again because determineAdvertisingInfo is the call that fills it in.
    EXPECT_EQ(sdk.GetStatic<std::string>("IDFA"), DesktopKorvelPlugin::NoAdvertisingId);

    const auto start = NativeValueAs<std::int64_t>(
        NativeClass(DesktopKorvelPlugin::ActivityClass).CallStatic("getApplicationStartTimestamp"));
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    ASSERT_TRUE(start.has_value());
    EXPECT_GT(*start, 1'500'000'000);
    // The two bounds also pin the unit: a stamp in milliseconds would be about a thousand times
    // larger than now and fail here.
    EXPECT_LE(*start, now);
}

}  // namespace
