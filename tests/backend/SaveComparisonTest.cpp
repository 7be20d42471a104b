/*
 * Tests the two halves of choosing between a local and a cloud save. RecommendedSide compares
 * progress already extracted, and SaveProgress extracts play time and claimed quest count from
 * stored JSON text. Neither needs an engine or a server, so both are plain tables.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/cloudsave/SaveProgress.h"
#include "backend/cloudsave/SaveType.h"

namespace vexa {
namespace {

TEST(SaveComparisonTest, TheSideFurtherInTheQuestsIsRecommendedThenTheOneLongerPlayed) {
    struct Case {
        const char* name;
        SaveSideProgress local, cloud;
        std::optional<SaveType> recommended;
    };
    // Quests decide first: 7 against 5 picks the cloud although the local side has 9000 of play
    // time against 10. Only on equal quests does time count, and a tie in both gives no
    // recommendation. A side with no quest is -1, so that a first quest, index 0, still beats it.
    const std::vector<Case> cases = {
        {"cloud further, local played longer", {5, 9000}, {7, 10}, SaveType::Cloud},
        {"local further", {8, 10}, {7, 9000}, SaveType::Local},
        {"level quests, local longer", {7, 3600}, {7, 1800}, SaveType::Local},
        {"level quests, cloud longer", {7, 1800}, {7, 3600}, SaveType::Cloud},
        {"level in both", {7, 1800}, {7, 1800}, std::nullopt},
        {"no quest on either side", {-1, 20}, {-1, 40}, SaveType::Cloud},
        {"a first quest against none", {0, 0}, {-1, 9000}, SaveType::Local},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RecommendedSide(c.local, c.cloud), c.recommended);
    }
}

TEST(SaveComparisonTest, ProgressIsReadFromTheStoredFormOrNotAtAll) {
    struct Case {
        std::string text;
        // Empty means the value could not be read, which differs from zero: an empty claimed list
        // gives 0, a missing one gives nullopt.
        std::optional<std::int64_t> playTime, claimed;
    };
    // The two values are read independently, so one may be missing while the other is found. A
    // number counts by its value and not its spelling: 1.5e3 is the whole number 1500, while 12.5
    // is not whole and -1e300 does not fit 64 bits.
    const std::vector<Case> cases = {
        {R"({"_appRated":false,"_playTime":3600})", 3600, std::nullopt},
        {R"({"_claimed":["q1","q2"],"_questProgress":null})", std::nullopt, 2},
        {R"({"_claimed":[]})", std::nullopt, 0},
        {R"({"_playTime":1.5e3})", 1500, std::nullopt},
        // Not a time, not a list, not an object, not JSON.
        {R"({"_playTime":12.5,"_claimed":{}})", std::nullopt, std::nullopt},
        {R"({"_playTime":"3600","_claimed":"q1"})", std::nullopt, std::nullopt},
        {R"([{"_playTime":1}])", std::nullopt, std::nullopt},
        {R"({"_playTime":-1e300})", std::nullopt, std::nullopt},
        {R"({"_playTime":)", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        // JSON the library alone would read, which the strict reader refuses: nothing is read from it either.
        {std::string(R"({"_playTime":3600,"_claimed":[]})") + '\0' + "x", std::nullopt, std::nullopt},
        {R"({"_playTime":3600,"_claimed":[],"deep":)" + std::string(300, '[') + std::string(300, ']') + "}",
         std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SaveProgress::PlayTimeOf(c.text), c.playTime);
        EXPECT_EQ(SaveProgress::ClaimedQuestsOf(c.text), c.claimed);
    }
}

}  // namespace
}  // namespace vexa
