/*
 * Fills numbered places in a single pass over the format, and raises ASCII letters without
 * consulting the locale.
 */
#include "game/core/utils/TextFormat.h"

#include <algorithm>
#include <vector>

namespace vexa {

std::string TextFormat::Fill(std::string_view format, std::initializer_list<std::string> values) {
    const std::vector<std::string> args(values);
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Exactly one digit is accepted, so "{10}" is copied as written, as is a digit with no
        // value: "{2}" with two values stays "{2}".
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0' &&
            format[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(format[i + 1] - '0');
            if (index < args.size()) {
                out += args[index];
                // Lands on the closing brace, which the loop's own step then passes. Inserted text
                // is not scanned again.
                i += 2;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

std::string TextFormat::ToUpperInvariant(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return text;
}

}  // namespace vexa
