// The fixed font metric and the line breaking of interface text. Every character is half an em wide (a sprite a
// whole em, a tab two) and a line is 1.2 em tall, so that layout is the same on every machine.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"

namespace engine {

struct TextLine {
    size_t begin = 0;
    size_t end = 0;      // one past the last character, the newline included
    float width = 0.0f;  // trailing spaces left out
    float height = 0.0f;
};

class TextLayout {
public:
    static float Advance(const TextGlyph& glyph);
    static float LineHeight(float size);
    static bool IsWhitespace(char32_t c);

    // Lines at newlines and, when `wrap`, at the last space that keeps a line within `maxWidth` (inside a word
    // when the word alone is wider). `emptySize` sizes the line after a final newline.
    static std::vector<TextLine> BreakLines(const std::vector<TextGlyph>& glyphs, float maxWidth, bool wrap,
                                            float emptySize);
    // Widest line and total height.
    static Vector2 Size(const std::vector<TextLine>& lines);
};

}  // namespace engine
