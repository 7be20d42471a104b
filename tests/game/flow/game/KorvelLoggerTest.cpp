/*
 * Writes the same text through several of the logger's methods and checks two results: the type of
 * the line that reaches the engine log, and whether the SDK's exception list holds a report of it.
 */
#include "game/flow/game/KorvelLogger.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "publishing/KorvelDebug.h"
#include "tests/support/EngineFixture.h"

namespace vexa {
namespace {

using engine::LogType;

class KorvelLoggerTest : public test::EngineFixture {};

TEST_F(KorvelLoggerTest, OnlyErrorsBecomeExceptionReportsOfTheSdk) {
    struct Case {
        const char* name;
        std::function<void(KorvelLogger&)> write;
        LogType logged;
        bool reported;
    };
    // Info is expected as a Debug line, the same type as DebugFormat.
    const std::vector<Case> cases = {
        {"Error", [](KorvelLogger& l) { l.Error("kit failed"); }, LogType::Error, true},
        {"ErrorFormat", [](KorvelLogger& l) { l.ErrorFormat("kit failed"); }, LogType::Error, true},
        {"Warning", [](KorvelLogger& l) { l.Warning("kit failed"); }, LogType::Warning, false},
        {"WarnFormat", [](KorvelLogger& l) { l.WarnFormat("kit failed"); }, LogType::Warning, false},
        {"Info", [](KorvelLogger& l) { l.Info("kit failed"); }, LogType::Debug, false},
        {"DebugFormat", [](KorvelLogger& l) { l.DebugFormat("kit failed"); }, LogType::Debug, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The exception list is shared by the cases, so the report from the Error row would
        // otherwise be counted in the rows after it.
        KorvelDebug::ResetForTests();
        std::vector<LogType> lines;
        const auto listener = engine::Log::AddListener([&](std::string_view message, std::string_view, LogType type) {
            if (message == "kit failed") lines.push_back(type);
        });
        KorvelLogger logger;
        c.write(logger);
        // The listener holds a reference to this pass's vector, so it has to go before the vector
        // does.
        engine::Log::RemoveListener(listener);
        EXPECT_EQ(lines, std::vector<LogType>{c.logged});
        const auto& reports = KorvelDebug::exceptionList();
        ASSERT_EQ(reports.size(), c.reported ? 1u : 0u);
        if (c.reported) EXPECT_EQ(reports[0].exception, "kit failed");
    }
}

}  // namespace
}  // namespace vexa
