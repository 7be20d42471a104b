/*
 * Splits the app version at its dots, checks each part, and builds the session variables from the
 * numbers.
 */
#include "backend/auth/AppVersionVars.h"

#include <charconv>
#include <vector>

namespace vexa {

std::optional<SessionVars> AppVersionVars::Build(std::string_view appVersion, const std::string& deviceId) {
    std::vector<long long> numbers;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = appVersion.find('.', start);
        const std::string_view part = appVersion.substr(start, dot == std::string_view::npos ? dot : dot - start);
        // Refuses empty parts, as in "1..2" or "1.2.", and signs or letters. Nine digits at most
        // keep the conversion below from overflowing, which is why its result is not checked.
        if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string_view::npos) {
            return std::nullopt;
        }
        long long value = 0;
        std::from_chars(part.data(), part.data() + part.size(), value);
        numbers.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (numbers.size() < 2 || numbers.size() > 4) return std::nullopt;
    const long long build = numbers.size() >= 3 ? numbers[2] : 0;
    SessionVars vars;
    vars.emplace_back("device_id", deviceId);
    vars.emplace_back("version",
                      std::to_string(numbers[0]) + "." + std::to_string(numbers[1]) + "." + std::to_string(build));
    vars.emplace_back("test_group", numbers.size() == 4 ? std::to_string(numbers[3]) : std::string());
    return vars;
}

}  // namespace vexa
