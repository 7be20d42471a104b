// `HudTexts`: fills the authored format texts of the HUD's widgets ("LVL {0}", "+{0}", "{0}/{1}").
#pragma once

#include <initializer_list>
#include <string>

namespace vexa {

class HudTexts {
public:
    // Each "{i}" takes the i-th value; a placeholder without a value and any other brace stay as written.
    static std::string Format(const std::string& format, std::initializer_list<std::string> values);
    static std::string Format(const std::string& format, int value) { return Format(format, {std::to_string(value)}); }
};

}  // namespace vexa
