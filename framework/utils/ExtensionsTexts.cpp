/*
 * Splits number lists, separates the words of Pascal case names, and passes clipboard and key
 * queries on to their services. For lists, TrySplitToInt cuts the text at the separator and has
 * ParseInt read each part strictly; the first bad part ends the read with an error. SplitToInt is
 * the same read for callers that want an exception.
 */
#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <utility>

#include "framework/utils/Clipboard.h"
#include "framework/utils/Extensions.h"
#include "framework/utils/Keyboard.h"

namespace vexa {
namespace {

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A decimal int with surrounding white space and one leading sign; nothing else.
std::optional<int> ParseInt(std::string_view part) {
    size_t begin = 0, end = part.size();
    while (begin < end && IsWhite(part[begin]))
        ++begin;
    while (end > begin && IsWhite(part[end - 1]))
        --end;
    std::string_view digits = part.substr(begin, end - begin);
    bool negative = false;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
        negative = digits[0] == '-';
        digits.remove_prefix(1);
    }
    // from_chars takes a minus of its own, so this check is what refuses "+-5" and "--5".
    if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits[0]))) return std::nullopt;
    std::int64_t magnitude = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (ec != std::errc{} || ptr != digits.data() + digits.size()) return std::nullopt;
    // The sign goes on in 64 bits, since 2147483648 fits an int only once negated.
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (!std::in_range<int>(value)) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

// An empty text or a trailing separator yields an empty part and so fails; "1, -2" split at the
// comma gives 1 and -2.
engine::Result<std::vector<int>> Extensions::TrySplitToInt(std::string_view text, char separator) {
    std::vector<int> values;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        const std::string_view part =
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        const std::optional<int> value = ParseInt(part);
        if (!value) return engine::Fail("SplitToInt: \"" + std::string(part) + "\" is not an integer");
        values.push_back(*value);
        if (at == std::string_view::npos) return values;
        start = at + 1;
    }
}

std::vector<int> Extensions::SplitToInt(std::string_view text, char separator) {
    engine::Result<std::vector<int>> values = TrySplitToInt(text, separator);
    if (!values) throw std::invalid_argument(values.error().message);
    return std::move(*values);
}

// Only a capital after a non-capital starts a new word, so a run of capitals stays whole:
// "myHTTPServer" with a space gives "My HTTPServer".
std::string Extensions::SplitPascalCase(std::string_view input, char separator) {
    if (input.empty()) return std::string(input);
    auto isUpper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
    std::string out;
    out.reserve(input.size() * 2);
    out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(input[0]))));
    for (size_t i = 1; i < input.size(); ++i) {
        if (isUpper(input[i]) && !isUpper(input[i - 1])) out.push_back(separator);
        out.push_back(input[i]);
    }
    return out;
}

void Extensions::CopyToClipboard(std::string_view text) {
    Clipboard::SetText(std::string(text));
}

bool Extensions::Hold(std::string_view key) {
    return Keyboard::Instance().GetKey(key);
}

// With ignoreShift false, a press made while left shift is held does not count; the right shift
// key is not asked about.
bool Extensions::Down(std::string_view key, bool ignoreShift) {
    const IKeyboard& keyboard = Keyboard::Instance();
    return keyboard.GetKeyDown(key) && (ignoreShift || !keyboard.GetKey("left shift"));
}

}  // namespace vexa
