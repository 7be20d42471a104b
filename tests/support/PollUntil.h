// A bounded wait for a condition, run when made: it looks at the condition, moving the world on between looks as
// its Poll says, until the condition holds or the poll's bound is reached. In an assertion it says which condition
// did not hold and after how much.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/Poll.h"

namespace vexa::test {

class [[nodiscard]] PollUntil {
public:
    // `what` names the condition in the report ("the level is ready").
    PollUntil(std::string what, const std::function<bool()>& condition, const Poll& poll);

    bool held() const { return held_; }
    explicit operator bool() const { return held_; }
    // The steps run before the condition held, or all of them.
    int frames() const { return frames_; }
    operator ::testing::AssertionResult() const;

private:
    std::string what_;
    bool held_ = false;
    bool stoppedByFailure_ = false;
    int frames_ = 0;
    std::string spent_;
};

}  // namespace vexa::test
