/*
 * Checks that the desktop sign-in answers through the main-thread inbox, so its callback runs
 * during a later MainThread::Drain and not inside the request. ProcessState is reset at both ends
 * so that nothing queued or set here carries over into another test.
 */
#include "platform/DesktopGameServicesSignIn.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/MainThread.h"
#include "engine/core/ProcessState.h"

namespace platform {
namespace {

TEST(DesktopGameServicesSignInTest, AnswersOnALaterInboxPassWithACodeForItsIdentity) {
    engine::ProcessState::ResetAll();
    DesktopGameServicesSignIn signIn;
    std::optional<SignInStatus> status;
    // Both optionals start unset, which tells a callback that has not run yet from one that has.
    std::optional<std::string> code;

    // Before a sign-in there is no player and no code to be had.
    signIn.RequestServerSideAccess(false, [&](const std::string& c) { code = c; });
    engine::MainThread::Drain();
    EXPECT_EQ(code, "");
    EXPECT_EQ(signIn.PlayerId(), "");

    signIn.ManuallyAuthenticate([&](SignInStatus s) { status = s; });
    EXPECT_FALSE(status.has_value());
    engine::MainThread::Drain();
    EXPECT_EQ(status, SignInStatus::Success);

    signIn.RequestServerSideAccess(false, [&](const std::string& c) { code = c; });
    engine::MainThread::Drain();
    EXPECT_FALSE(code->empty());
    // The code only has to contain the player id, so the text around it may change freely.
    EXPECT_NE(code->find(signIn.PlayerId()), std::string::npos);
    engine::ProcessState::ResetAll();
}

}  // namespace
}  // namespace platform
