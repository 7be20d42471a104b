// What one preference key holds: exactly one int, float or string, and the map of every key to its value.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;

// Ordered so stores write and tests compare in a stable order; std::less<> allows lookups by string_view.
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

}  // namespace engine
