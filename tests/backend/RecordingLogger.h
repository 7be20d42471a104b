// The kit's log for tests: every line kept, by level.
#pragma once

#include <string>
#include <vector>

#include "backend/core/ILogger.h"

namespace vexa::test {

// Keeps log lines in memory so that a test can assert on them afterwards. Both families of calls,
// with and without a context object, end in the same four lists; the object itself is dropped.
// Texts are copied into owned strings, so an entry outlives the caller's buffer.
class RecordingLogger final : public ILogger {
public:
    void DebugFormat(std::string_view text) override { debug.emplace_back(text); }
    void ErrorFormat(std::string_view text) override { errors.emplace_back(text); }
    void InfoFormat(std::string_view text) override { info.emplace_back(text); }
    void WarnFormat(std::string_view text) override { warnings.emplace_back(text); }
    void Info(std::string_view message, const engine::Object*) override { info.emplace_back(message); }
    void Warning(std::string_view message, const engine::Object*) override { warnings.emplace_back(message); }
    void Error(std::string_view message, const engine::Object*) override { errors.emplace_back(message); }

    std::vector<std::string> debug, info, warnings, errors;
};

}  // namespace vexa::test
