// Authored format texts with numbered places ("GET +{0}", "{0}/{1}"): each "{i}" takes the i-th value; other
// braces stay as written.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vexa {

class TextFormat {
public:
    static std::string Fill(std::string_view format, std::initializer_list<std::string> values);
    static std::string Fill(std::string_view format, int value) { return Fill(format, {std::to_string(value)}); }
    // ASCII letters only, so the result does not depend on the device's locale.
    static std::string ToUpperInvariant(std::string text);
};

}  // namespace vexa
