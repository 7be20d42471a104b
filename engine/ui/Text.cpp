/*
 * Parses the string into glyphs on first use and answers questions about size, lines and bounds
 * from them. Setters that affect parsing or measuring call Changed, which drops the cached
 * results; the const getters rebuild them when next asked. Line breaking and character metrics
 * come from TextLayout, while this code chooses the wrap width and places the lines in the rect.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Utf8.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The measures are built from the glyphs, so they must be dropped together. -1 can mark the
// wrapped measure as empty because the callers of Measure pass only positive or infinite widths.
void Text::Changed() {
    parsed_ = false;
    measuredUnwrapped_ = false;
    wrappedAt_ = -1.0f;
    SetLayoutDirty();
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void Text::SetFontSize(float size) {
    // NaN and infinities become 0, which keeps them out of the measures; NaN would also defeat the
    // equality test below.
    size = std::isfinite(size) ? std::max(0.0f, size) : 0.0f;
    if (size == fontSize_) return;
    fontSize_ = size;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    // Alignment affects neither glyphs nor measures, and textBounds reads it afresh, so no cache
    // is dropped.
    alignment_ = alignment;
}

void Text::SetRichText(bool v) {
    if (v == richText_) return;
    richText_ = v;
    Changed();
}

void Text::SetEnableWordWrapping(bool v) {
    if (v == enableWordWrapping_) return;
    enableWordWrapping_ = v;
    Changed();
}

// The returned reference is to the cache itself: after a setter has called Changed, the next call
// replaces its contents.
const std::vector<TextGlyph>& Text::glyphs() const {
    if (!parsed_) {
        glyphs_ = RichText::Parse(text_, fontSize_, richText_);
        parsed_ = true;
    }
    return glyphs_;
}

int Text::visibleCharacterCount() const {
    // The default of 99999 is cut to the real count and negative values to 0, so callers can index
    // glyphs() below the result.
    return std::clamp(maxVisibleCharacters_, 0, characterCount());
}

std::string Text::GetParsedText() const {
    std::string out;
    for (const TextGlyph& g : glyphs())
        Utf8::Append(out, g.character);
    return out;
}

std::string Text::visibleText() const {
    std::string out;
    const auto& all = glyphs();
    const size_t n = static_cast<size_t>(visibleCharacterCount());
    for (size_t i = 0; i < n; ++i)
        Utf8::Append(out, all[i].character);
    return out;
}

// An index out of range gets the text's own colour. A tag replaces the colour but only scales the
// alpha, so fading the whole text fades tagged characters too.
Color Text::CharacterColor(int index) const {
    const auto& all = glyphs();
    if (index < 0 || index >= static_cast<int>(all.size())) return color();
    const TextGlyph& g = all[static_cast<size_t>(index)];
    if (!g.tinted) return color();
    return Color{g.tint.r, g.tint.g, g.tint.b, g.tint.a * color().a};
}

// Infinity stands for no wrapping. A rect without a positive width also gives it, rather than
// breaking the text at every character.
float Text::WrapWidth() const {
    const float width = localRect().width;
    return enableWordWrapping_ && width > 0.0f ? width : std::numeric_limits<float>::infinity();
}

Vector2 Text::Measure(float width) const {
    if (!std::isfinite(width)) {
        if (!measuredUnwrapped_) {
            unwrapped_ = TextLayout::Size(TextLayout::BreakLines(glyphs(), 0.0f, false, fontSize_));
            measuredUnwrapped_ = true;
        }
        return unwrapped_;
    }
    // Only the last wrapped width is remembered, so alternating between two widths measures again
    // each time.
    if (width != wrappedAt_) {
        wrapped_ = TextLayout::Size(TextLayout::BreakLines(glyphs(), width, true, fontSize_));
        wrappedAt_ = width;
    }
    return wrapped_;
}

Vector2 Text::GetPreferredValues() const {
    return Measure(std::numeric_limits<float>::infinity());
}

Vector2 Text::GetPreferredValues(float width) const {
    const bool wrap = enableWordWrapping_ && width > 0.0f;
    return Measure(wrap ? width : std::numeric_limits<float>::infinity());
}

float Text::preferredHeight() const {
    return Measure(WrapWidth()).y;
}

std::vector<TextLine> Text::Lines() const {
    const float width = WrapWidth();
    return TextLayout::BreakLines(glyphs(), width, std::isfinite(width), fontSize_);
}

Rect Text::textBounds() const {
    const Rect r = localRect();
    const std::vector<TextLine> lines = Lines();
    const float totalHeight = TextLayout::Size(lines).y;
    // The enumerators are read as numbered row by row from the upper left: 5 gives column 1.0 and
    // row 1, middle right. Reordering them would break this.
    const int a = static_cast<int>(alignment_);
    const float column = static_cast<float>(a % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    const int row = a / 3;                                  // 0 upper, 1 middle, 2 lower
    float top = r.y + r.height;
    // The y axis points up. In a rect from y = -50 with height 100, lines totalling 40 start at 20
    // when centred and at -10 when at the bottom.
    if (row == 1) top = r.y + (r.height + totalHeight) * 0.5f;
    if (row == 2) top = r.y + totalHeight;

    const auto& all = glyphs();
    const size_t visible = static_cast<size_t>(visibleCharacterCount());
    // The box starts inside out, so the first visible character sets all four sides, and minX >
    // maxX afterwards means that none was found.
    float minX = std::numeric_limits<float>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
    float lineTop = top;
    for (const TextLine& line : lines) {
        float x = r.x + (r.width - line.width) * column;
        // Lines are broken from the whole text and only the box stops at the visible count, so
        // characters keep their places while a text is being revealed.
        for (size_t i = line.begin; i < line.end && i < visible; ++i) {
            const float advance = TextLayout::Advance(all[i]);
            if (!TextLayout::IsWhitespace(all[i].character) && advance > 0.0f) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x + advance);
                minY = std::min(minY, lineTop - line.height);
                maxY = std::max(maxY, lineTop);
            }
            x += advance;
        }
        lineTop -= line.height;
    }
    if (minX > maxX) {
        // Nothing shows: an empty box where the text would start.
        return Rect{r.x + r.width * column, top, 0.0f, 0.0f};
    }
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

void Text::Reflect(TypeBuilder<Text>& t) {
    t.Base<Graphic>();
    // These go through the setters, so a write to the string or font size by this route drops the
    // caches as well.
    t.Property("text", &Text::text, &Text::SetText)
        .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Property("alignment", &Text::alignment, &Text::SetAlignment)
        .Property("richText", &Text::richText, &Text::SetRichText)
        .Property("enableWordWrapping", &Text::enableWordWrapping, &Text::SetEnableWordWrapping)
        .Property("maxVisibleCharacters", &Text::maxVisibleCharacters, &Text::SetMaxVisibleCharacters);
}

namespace {
const TypeRegistrar<Text> registrar("Text");
}

}  // namespace engine
