// `UIShopNumberText`: the shop's number texts: a space before the last three digits ("1 500", "10 000").
#pragma once

#include <string>

namespace vexa {

class UIShopNumberText {
public:
    // Prices and amounts: no space in front of numbers below 1000 ("300"); 0 reads "".
    static std::string Trimmed(int value);
    // Progress counts keep the space in front of numbers below 1000 (" 300") and write 0 as "0".
    static std::string Progress(int value);
};

}  // namespace vexa
