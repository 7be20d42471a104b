// The source texts of currency movements as the analytics report them; "{0}" is filled by the caller.
#pragma once

#include <string>
#include <string_view>

namespace vexa {

struct ResourceMovementSource {
    static constexpr const char* ConvertedFrom = "converted_from_{0}";
    static constexpr const char* Gathering = "gathering";
    static constexpr const char* KilledEnemy = "killed_enemy";
    static constexpr const char* AdReward = "ad_extra_resource";
    static constexpr const char* PaidForAction = "{0}";
    static constexpr const char* ConvertedTo = "converter_{0}";

    // The source with its "{0}" replaced by `value`.
    static std::string Format(std::string_view source, std::string_view value) {
        std::string out(source);
        if (const auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, value);
        return out;
    }
};

}  // namespace vexa
