/*
 * Checks the log calls that write only the first message for a key and return whether the key was
 * new. A key counts separately for each context object and for no object at all. The spent keys
 * last until the log or the whole process state is reset.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Log;
using engine::LogType;
using LogTest = vexa::test::EngineFixture;

TEST_F(LogTest, WarningOnceWritesTheFirstCallForEachKey) {
    EXPECT_TRUE(Log::WarningOnce("a", "first a"));
    // The key alone decides; a different text under a spent key is still dropped.
    EXPECT_FALSE(Log::WarningOnce("a", "second a, worded otherwise"));
    EXPECT_TRUE(Log::WarningOnce("b", "first b"));
    EXPECT_FALSE(Log::WarningOnce("b", "second b"));
    EXPECT_EQ(Logged(), (std::vector<std::string>{"first a", "first b"}));
    EXPECT_EQ(CountLogged(LogType::Warning), 2);
}

TEST_F(LogTest, EachContextObjectSaysItOnce) {
    auto* left = engine::SceneObject::Create("Left");
    auto* right = engine::SceneObject::Create("Right");
    EXPECT_TRUE(Log::WarningOnce("no rect", "left", left));
    EXPECT_TRUE(Log::WarningOnce("no rect", "right", right));
    EXPECT_TRUE(Log::WarningOnce("no rect", "no object"));
    EXPECT_FALSE(Log::WarningOnce("no rect", "left again", left));
    EXPECT_FALSE(Log::WarningOnce("no rect", "no object again"));
    EXPECT_EQ(Logged(), (std::vector<std::string>{"left", "right", "no object"}));
}

TEST_F(LogTest, ErrorOnceWritesAnError) {
    EXPECT_TRUE(Log::ErrorOnce("broken", "broken asset"));
    EXPECT_FALSE(Log::ErrorOnce("broken", "broken asset"));
    EXPECT_EQ(CountLogged(LogType::Error), 1);
    EXPECT_EQ(CountLogged(LogType::Warning), 0);
}

TEST_F(LogTest, AKeyDroppedByTheFilterIsStillSpent) {
    Log::SetFilter(LogType::Error);
    // True means that the key was new, not that a line was written. The key is spent before the
    // filter has its say, so opening the filter later does not bring the message back.
    EXPECT_TRUE(Log::WarningOnce("quiet", "filtered"));
    Log::SetFilter(LogType::Debug);
    EXPECT_FALSE(Log::WarningOnce("quiet", "filtered"));
    EXPECT_TRUE(Logged().empty());
}

TEST(LogOnceResetTest, TheKeysAreForgottenWithTheLog) {
    int written = 0;
    const auto count = [&written](std::string_view, std::string_view, LogType) { ++written; };
    engine::ProcessState::ResetAll();
    Log::SetConsole(false);
    Log::AddListener(count);
    Log::WarningOnce("k", "once");
    Log::WarningOnce("k", "once");
    EXPECT_EQ(written, 1);

    // The reset drops listeners as well as keys, so the counter is added again. Had the old one
    // stayed, the next message would count twice and give 3 instead of 2.
    Log::ResetForTests();
    Log::SetConsole(false);
    Log::AddListener(count);
    EXPECT_TRUE(Log::WarningOnce("k", "once more"));
    EXPECT_EQ(written, 2);

    engine::ProcessState::ResetAll();
    Log::SetConsole(false);
    Log::AddListener(count);
    EXPECT_TRUE(Log::WarningOnce("k", "after the process reset"));
    EXPECT_EQ(written, 3);
    engine::ProcessState::ResetAll();
    Log::SetConsole(true);
}

}  // namespace
