/*
 * Splits glyphs into lines in one pass and measures them. BreakLines tracks the width since the
 * line began and the last place a break is allowed, and hands each finished range to Finish for
 * its width and height. The ranges join without gaps, so each glyph belongs to exactly one line.
 * Size then reduces the lines to one box.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

// Room for rounding when a line fits exactly.
constexpr float kFitTolerance = 1e-3f;

TextLine Finish(const std::vector<TextGlyph>& glyphs, size_t begin, size_t end, float emptySize) {
    TextLine line{begin, end, 0.0f, 0.0f};
    size_t contentEnd = end;
    // Trailing whitespace is dropped from the width but still counts for the height: "ab" and a
    // space at size 10 measure 10 by 12.
    while (contentEnd > begin && TextLayout::IsWhitespace(glyphs[contentEnd - 1].character))
        --contentEnd;
    for (size_t i = begin; i < contentEnd; ++i)
        line.width += TextLayout::Advance(glyphs[i]);
    for (size_t i = begin; i < end; ++i)
        line.height = std::max(line.height, TextLayout::LineHeight(glyphs[i].size));
    if (begin == end) line.height = TextLayout::LineHeight(emptySize);
    return line;
}

}  // namespace

float TextLayout::Advance(const TextGlyph& glyph) {
    const char32_t c = glyph.character;
    if (glyph.isSprite()) return glyph.size;
    // Tab must be tested before the control characters, as it also lies below 0x20.
    if (c == U'\t') return glyph.size * 2.0f;
    // Control characters and zero-width marks take no room.
    if (c < 0x20 || c == 0x7F || c == 0x200B || c == 0x200C || c == 0x200D || c == 0xFEFF) return 0.0f;
    return glyph.size * 0.5f;
}

float TextLayout::LineHeight(float size) {
    return size * 1.2f;
}

bool TextLayout::IsWhitespace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x00A0 || c == 0x3000;
}

std::vector<TextLine> TextLayout::BreakLines(const std::vector<TextGlyph>& glyphs, float maxWidth, bool wrap,
                                             float emptySize) {
    std::vector<TextLine> lines;
    size_t begin = 0;
    float running = 0.0f;  // advances from `begin`, trailing spaces included
    size_t lastBreak = 0;  // where a line may start after a space; 0 = none yet on this line
    bool hasContent = false;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const TextGlyph& g = glyphs[i];
        if (g.character == U'\n') {
            lines.push_back(Finish(glyphs, begin, i + 1, emptySize));
            begin = i + 1;
            running = 0.0f;
            lastBreak = 0;
            hasContent = false;
            continue;
        }
        const float advance = Advance(g);
        const bool space = IsWhitespace(g.character);
        // Spaces never force a break, so they may hang past the edge. hasContent makes each line
        // take at least one visible glyph, so one wider than maxWidth gets a line instead of
        // leaving an empty one.
        if (wrap && !space && hasContent && running + advance > maxWidth + kFitTolerance) {
            // At size 10 and width 20, "aaa bbb" reaches 25 at the first b, so the line breaks at
            // 4, after the space. Without a space on the line it breaks before the current glyph.
            const size_t breakAt = lastBreak > begin ? lastBreak : i;
            lines.push_back(Finish(glyphs, begin, breakAt, emptySize));
            begin = breakAt;
            running = 0.0f;
            // Glyphs already passed move to the new line and must be counted again: "aa bbb" at
            // width 20 breaks at the second b, and the first b brings 5 along.
            for (size_t k = begin; k < i; ++k)
                running += Advance(glyphs[k]);
            lastBreak = 0;
            hasContent = begin < i;
        }
        running += advance;
        if (space) {
            lastBreak = i + 1;
        } else {
            hasContent = true;
        }
    }
    // A final newline opens one more, empty line, as tall as the newline's own size; no glyphs at
    // all give no lines.
    if (begin < glyphs.size() || (!glyphs.empty() && glyphs.back().character == U'\n')) {
        lines.push_back(Finish(glyphs, begin, glyphs.size(), glyphs.empty() ? emptySize : glyphs.back().size));
    }
    return lines;
}

Vector2 TextLayout::Size(const std::vector<TextLine>& lines) {
    Vector2 size(0.0f);
    for (const TextLine& l : lines) {
        size.x = std::max(size.x, l.width);
        size.y += l.height;
    }
    return size;
}

}  // namespace engine
