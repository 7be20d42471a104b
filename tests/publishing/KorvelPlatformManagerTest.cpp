/*
 * Checks the thin layer between the game's types and the native plugins, using a bridge that
 * records calls and returns prepared answers. One test runs a table of wrappers and compares the
 * class, member and arguments of the single call each makes. The other reads values back, first
 * with nothing prepared and then with prepared answers, one of them of the wrong type.
 */
#include "publishing/KorvelPlatformManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/FakeNativeBridge.h"
#include "platform/NativeBridge.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::NativeArgs;
using platform::NativeValue;
using vexa::KorvelPlatformManager;

class KorvelPlatformManagerTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::NativeBridge::Set(bridge_);
    }
    // Shared with NativeBridge, so the test can read the calls and set answers while the code
    // under test uses the same object.
    std::shared_ptr<platform::FakeNativeBridge> bridge_ = std::make_shared<platform::FakeNativeBridge>();
};

TEST_F(KorvelPlatformManagerTest, EachWrapperMakesItsNativeCallWithTheTypesThePluginTakes) {
    struct Case {
        std::function<void()> call;
        const char* className;
        const char* member;
        // A list of variants, so an expected argument fixes its type as well as its value.
        NativeArgs args;
    };
    const std::vector<Case> cases = {
        {[] { KorvelPlatformManager::Init("token", "game"); },
         KorvelPlatformManager::SdkClass,
         "Init",
         {std::string("token"), std::string("game")}},
        {[] { KorvelPlatformManager::SendNativeEvent("ping", "{}", "[60,59]"); },
         KorvelPlatformManager::SdkClass,
         "SendEvent",
         {std::string("ping"), std::string("{}"), std::string("[60,59]")}},
        {[] { KorvelPlatformManager::ShowGoogleCMPPopup(); },
         KorvelPlatformManager::SdkClass,
         "ShowGoogleCMPPopup",
         {}},
        {[] { KorvelPlatformManager::FirebaseLevelEnd(7); },
         KorvelPlatformManager::WrapperClass,
         "firebaseLevelEnd",
         {std::int64_t{7}}},
        {[] { KorvelPlatformManager::FirebaseAdRevenue("rewarded", 0.0042, "net", "unit"); },
         KorvelPlatformManager::WrapperClass,
         "firebaseAdRevenue",
         {std::string("rewarded"), 0.0042, std::string("net"), std::string("unit")}},
        {[] { KorvelPlatformManager::CrashlyticsCustomKey("level", "3"); },
         KorvelPlatformManager::WrapperClass,
         "crashlyticsCustomKey",
         {std::string("level"), std::string("3")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        // Each case must see its own call alone, since the count below has to be exactly one.
        bridge_->calls.clear();
        c.call();
        // Has to stop the test on failure, because calls[0] is read next.
        ASSERT_EQ(bridge_->calls.size(), 1u);
        EXPECT_EQ(bridge_->calls[0].className, c.className);
        EXPECT_EQ(bridge_->calls[0].member, c.member);
        // Variants are equal just when they hold the same type and the same value: a level passed
        // as a double 7.0 would not match std::int64_t{7}.
        EXPECT_EQ(bridge_->calls[0].args, c.args);
    }
}

TEST_F(KorvelPlatformManagerTest, AnswersAreReadAndAMissingOrWrongAnswerIsEmpty) {
    // Nothing is prepared yet, so these lines fix the fallback for each type: empty text, zero or
    // false.
    EXPECT_EQ(KorvelPlatformManager::GetSessionId(), "");
    EXPECT_EQ(KorvelPlatformManager::GetEventSeq(), 0);
    EXPECT_EQ(KorvelPlatformManager::GetApplicationStartTimestamp(), 0);
    EXPECT_FALSE(KorvelPlatformManager::CheckIdfa());

    bridge_->callResults["getSessionId"] = std::string("s-1");
    bridge_->callResults["getEventSeq"] = std::string("12");  // a text is not a count
    // Past 2038 the timestamp no longer fits 32 bits.
    bridge_->callResults["getApplicationStartTimestamp"] = std::int64_t{4'102'444'800};
    // These two are read as static fields of the SDK class, not through calls, and so are prepared
    // with SetStatic.
    bridge_->SetStatic(KorvelPlatformManager::SdkClass, "CheckIdfa", true);
    bridge_->SetStatic(KorvelPlatformManager::SdkClass, "IDFA", std::string("ad-id"));
    EXPECT_EQ(KorvelPlatformManager::GetSessionId(), "s-1");
    // The text "12" is not converted; a wrong type gives the same 0 as a missing answer.
    EXPECT_EQ(KorvelPlatformManager::GetEventSeq(), 0);
    EXPECT_EQ(KorvelPlatformManager::GetApplicationStartTimestamp(), 4'102'444'800);
    EXPECT_TRUE(KorvelPlatformManager::CheckIdfa());
    EXPECT_EQ(KorvelPlatformManager::Idfa(), "ad-id");
}

}  // namespace
