// Reads the tags of a text: colour, size and sprite tags give each character its look; tags it does not know,
// and malformed ones, stay in the text as written. Bold, italic, underline and strike tags are read and dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The character a sprite takes in the parsed text.
inline constexpr char32_t kSpriteCharacter = 0xFFFC;

struct TextGlyph {
    char32_t character = 0;
    float size = 0.0f;
    bool tinted = false;  // inside a colour tag
    Color tint;
    int spriteIndex = -1;
    std::string spriteName;
    bool isSprite() const { return character == kSpriteCharacter; }
};

class RichText {
public:
    // `fontSize` is the size outside any size tag; relative sizes ("+10", "150%", "1.5em") are relative to it.
    // Without `richText`, every character is taken as written.
    static std::vector<TextGlyph> Parse(std::string_view text, float fontSize, bool richText = true);
    // The text without its tags, sprites as U+FFFC.
    static std::string StripTags(std::string_view text);
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of black, blue, green, orange, purple, red, white, yellow.
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
