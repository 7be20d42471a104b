/*
 * Turns configuration texts into integer lists and rows and falls back to a key's default text
 * when the given one fails. ReadIntList handles comma lists, while ReadRows passes CheckRows to
 * the header's ReadJson. Both report a failure through Warn, which shares one process-wide map of
 * the last text reported for each key.
 */
#include "game/core/remote/RemoteValueReader.h"

#include <functional>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "framework/utils/Extensions.h"

namespace vexa {
namespace {

// Key -> the text last warned about. Texts parsed on every call would otherwise warn every frame.
std::map<std::string, std::string, std::less<>>& Warned() {
    // Built on first use, so it is ready even if another source file warns during static
    // initialisation.
    static std::map<std::string, std::string, std::less<>> warned;
    return warned;
}

const engine::ProcessReset reset{[] { RemoteValueReader::ResetForTests(); }};

}  // namespace

void RemoteValueReader::Warn(std::string_view key, std::string_view text, std::string_view reason,
                             std::string_view outcome) {
    auto it = Warned().find(key);
    // Only the latest text per key is remembered: texts A, B, A in turn give three warnings, while
    // A, A gives one.
    if (it != Warned().end() && it->second == text) return;
    // Must overwrite. A plain insert would keep the first text, and a second bad text would then
    // warn on every call.
    Warned().insert_or_assign(std::string(key), std::string(text));
    engine::Log::Warning("Remote configuration: \"" + std::string(key) + "\" does not read (" + std::string(reason) +
                         "); " + std::string(outcome) + ".");
}

engine::Result<std::vector<int>> RemoteValueReader::TryReadIntList(std::string_view text) {
    return Extensions::TrySplitToInt(text, ',');
}

std::vector<int> RemoteValueReader::ReadIntList(std::string_view key, std::string_view text,
                                                std::string_view defaultText) {
    engine::Result<std::vector<int>> values = TryReadIntList(text);
    if (values) return std::move(*values);
    Warn(key, text, values.error().message);
    // A default that fails gives an empty list without a further warning.
    return TryReadIntList(defaultText).value_or(std::vector<int>{});
}

engine::Result<void> RemoteValueReader::CheckRows(const IntRows& rows, size_t width,
                                                  std::initializer_list<size_t> nonNegative) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string where = "[" + std::to_string(i) + "]: ";
        // Must come before the column loop, which indexes the row unchecked; the listed columns
        // must therefore lie below the width. Longer rows pass, and so does a text with no rows.
        if (rows[i].size() < width)
            return engine::Fail(where + "expected at least " + std::to_string(width) + " integers");
        for (size_t column : nonNegative) {
            if (rows[i][column] < 0) return engine::Fail(where + "a negative amount or price");
        }
    }
    return {};
}

RemoteValueReader::IntRows RemoteValueReader::ReadRows(std::string_view key, std::string_view text,
                                                       std::string_view defaultText, size_t width,
                                                       std::initializer_list<size_t> nonNegative) {
    return ReadJson<IntRows>(key, text, defaultText,
                             [&](const IntRows& rows) { return CheckRows(rows, width, nonNegative); });
}

void RemoteValueReader::ResetForTests() {
    Warned().clear();
}

}  // namespace vexa
