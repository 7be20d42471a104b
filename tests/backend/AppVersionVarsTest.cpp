/*
 * Checks how AppVersionVars::Build splits an app version into the session variables sent at login.
 * Each row gives a version text and either the expected parts or a refusal; the device id is
 * passed through as given.
 */
#include "backend/auth/AppVersionVars.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vexa {
namespace {

TEST(AppVersionVarsTest, SplitsTheVersionIntoVersionAndTestGroup) {
    struct Case {
        std::string appVersion;
        std::optional<std::string> version;  // none: the text is refused
        std::string testGroup;
    };
    // Two parts are filled up to three, and a fourth becomes the test group. One part, five parts,
    // an empty part, a sign, letters, or a number too large for 32 bits refuse the whole text.
    const std::vector<Case> cases = {
        {"2.7.15", "2.7.15", ""},   {"2.7.15.3", "2.7.15", "3"},    {"1.4", "1.4.0", ""},  // never "1.4.-1"
        {"0.0.0.0", "0.0.0", "0"},  {"7", std::nullopt, ""},        {"1.2.3.4.5", std::nullopt, ""},
        {"1..2", std::nullopt, ""}, {"1.2-beta", std::nullopt, ""}, {"-1.2", std::nullopt, ""},
        {"", std::nullopt, ""},     {"1.2.", std::nullopt, ""},     {"99999999999.1", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appVersion);
        const auto vars = AppVersionVars::Build(c.appVersion, "engine-id");
        ASSERT_EQ(vars.has_value(), c.version.has_value());
        if (!vars) continue;
        // Whole maps are compared, so a surplus variable fails too.
        const SessionVars expected = {{"device_id", "engine-id"}, {"version", *c.version}, {"test_group", c.testGroup}};
        EXPECT_EQ(*vars, expected);
    }
}

}  // namespace
}  // namespace vexa
