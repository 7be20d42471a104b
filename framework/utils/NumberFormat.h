// Custom numeric patterns ("0.#", "0.####") in the invariant culture, written the way the interface shows prices and
// counts: cut to the type's significant digits first, then rounded half away from zero (1.15f, just below, gives 1.2).
#pragma once

#include <string>
#include <string_view>

namespace vexa {

class NumberFormat {
public:
    // Float values keep 7 significant digits, doubles 15. Patterns hold "0" (a digit always written), "#" (a digit
    // written when significant) and at most one "." (the decimal point). Other characters are not supported and are
    // left out.
    static std::string Custom(float value, std::string_view pattern);
    static std::string Custom(double value, std::string_view pattern);

private:
    static std::string Custom(double value, std::string_view pattern, int significantDigits);
};

}  // namespace vexa
