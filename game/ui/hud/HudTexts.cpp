/*
 * Copies a format text from left to right, swapping in values for numbered placeholders.
 */
#include "game/ui/hud/HudTexts.h"

#include <vector>

namespace vexa {

std::string HudTexts::Format(const std::string& format, std::initializer_list<std::string> values) {
    const std::vector<std::string> args(values);
    std::string out;
    out.reserve(format.size() + 8);
    for (size_t i = 0; i < format.size();) {
        const size_t close = format[i] == '{' ? format.find('}', i + 1) : std::string::npos;
        // Exactly one digit may stand between the braces: "{0}/{1}" with 3 and 10 gives "3/10",
        // while "{10}" is copied unchanged. Inserted values are not scanned again.
        if (close == i + 2 && format[i + 1] >= '0' && format[i + 1] <= '9') {
            const size_t index = static_cast<size_t>(format[i + 1] - '0');
            if (index < args.size()) {
                out += args[index];
                i = close + 1;
                continue;
            }
        }
        out += format[i++];
    }
    return out;
}

}  // namespace vexa
