// The developer log lines go out at their own levels, and its assertions never stop or report anything.
#include "framework/debug/DevLog.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

class DevLogTest : public vexa::test::EngineFixture {};

TEST_F(DevLogTest, EachLineGoesOutAtItsLevelAndAssertionsSayNothing) {
    engine::Log::SetFilter(engine::LogType::Debug);
    vexa::DevLog::D("spawned");
    vexa::DevLog::Warn("slow frame");
    vexa::DevLog::Err("no target");
    vexa::DevLog::Assert(false, "never shown");
    ASSERT_EQ(log_.size(), 3u);
    EXPECT_EQ(log_[0].message, "spawned");
    EXPECT_EQ(log_[0].type, engine::LogType::Debug);
    EXPECT_EQ(log_[1].type, engine::LogType::Warning);
    EXPECT_EQ(log_[2].type, engine::LogType::Error);
}

}  // namespace
