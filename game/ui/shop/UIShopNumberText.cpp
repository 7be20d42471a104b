/*
 * Adapts the framework's spaced number format to the shop's two uses.
 */
#include "game/ui/shop/UIShopNumberText.h"

#include "framework/utils/Extensions.h"

namespace vexa {

std::string UIShopNumberText::Trimmed(int value) {
    std::string text = Extensions::FormatWithSpaces(value);
    // Turns " 300" into "300"; the empty check covers 0, which formats to no text.
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

std::string UIShopNumberText::Progress(int value) {
    // Zero is written by hand because the formatter would leave it blank.
    return value == 0 ? "0" : Extensions::FormatWithSpaces(value);
}

}  // namespace vexa
