// Global shader keywords: switches every material reads (the low-quality variants, say). Headless runs draw nothing,
// so the set is only kept and queried.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Shader {
public:
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
    // In name order.
    static std::vector<std::string> enabledGlobalKeywords();

    static void ResetForTests();
};

}  // namespace engine
