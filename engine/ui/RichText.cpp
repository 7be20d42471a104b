/*
 * Turns tagged text into a flat list of glyphs, each carrying its own size, tint and sprite. Parse
 * decodes the UTF-8 input, hands what stands between '<' and '>' to Parser::Tag and sends other
 * characters to Parser::Emit. Opening colour and size tags push on a stack, closing ones pop it,
 * and Emit stamps the top of each stack on the new glyph. A refused tag must leave the parser
 * untouched, since Parse then takes its '<' as an ordinary character.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

// Longer "tags" are taken as text: a stray '<' should not swallow a paragraph.
constexpr size_t kMaxTagLength = 128;

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Removes one matching pair of quotes. The length check keeps a lone quote from counting as both
// ends; blanks inside the quotes stay.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        s = s.substr(1, s.size() - 2);
    }
    return s;
}

// Succeeds only when the whole string is one number: from_chars stops at the first odd character,
// so "12abc" fails the ptr check. It also reads "inf" and "nan", which isfinite turns away.
bool ParseFloat(std::string_view s, float& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool ParseInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "80", "+10", "-5", "150%", "1.5em"; relative forms against the base size.
bool ParseSize(std::string_view value, float base, float& out) {
    value = Unquote(value);
    if (value.empty()) return false;
    float v = 0.0f;
    // With a base of 20, "150%" and "1.5em" both give 30, "+10" gives 30 and "-5" gives 15. The
    // suffixes are tested before the sign.
    if (value.back() == '%') {
        if (!ParseFloat(value.substr(0, value.size() - 1), v)) return false;
        out = base * v / 100.0f;
    } else if (value.size() > 2 && Lower(value.substr(value.size() - 2)) == "em") {
        if (!ParseFloat(value.substr(0, value.size() - 2), v)) return false;
        out = base * v;
    } else if (value.front() == '+' || value.front() == '-') {
        // The sign is cut off because from_chars takes no leading '+'; the next line applies it to
        // the base.
        if (!ParseFloat(value.substr(1), v)) return false;
        out = base + (value.front() == '+' ? v : -v);
    } else {
        if (value.size() > 2 && Lower(value.substr(value.size() - 2)) == "px") value.remove_suffix(2);
        if (!ParseFloat(value, v)) return false;
        out = v;
    }
    // Zero is a valid size; "-30" against a base of 20 comes to -10 and is refused.
    return out >= 0.0f;
}

struct Parser {
    float base;
    std::vector<TextGlyph> glyphs;
    std::vector<Color> colours;
    std::vector<float> sizes;

    float size() const { return sizes.empty() ? base : sizes.back(); }

    void Emit(char32_t c) {
        TextGlyph g;
        g.character = c;
        g.size = size();
        if (!colours.empty()) {
            g.tinted = true;
            g.tint = colours.back();
        }
        glyphs.push_back(std::move(g));
    }

    // True when the tag was understood (and so leaves no characters of its own).
    bool Tag(std::string_view tag) {
        const size_t eq = tag.find('=');
        const size_t space = tag.find(' ');
        // npos is the largest size_t, so min picks the separator that exists; with neither, the
        // whole tag is the name. "br /" thus reads as "br".
        const size_t nameEnd = std::min(eq, space);
        const std::string name = Lower(Trim(tag.substr(0, nameEnd)));
        const std::string_view value = eq == std::string_view::npos ? std::string_view() : tag.substr(eq + 1);
        if (name == "color" || name == "colour") {
            Color c;
            if (eq == std::string_view::npos || !RichText::ParseColor(Unquote(value), c)) return false;
            colours.push_back(c);
            return true;
        }
        if (name == "/color" || name == "/colour") {
            // A closing tag with nothing open is still consumed, so it does not show up in the
            // text.
            if (!colours.empty()) colours.pop_back();
            return true;
        }
        if (name == "size") {
            float s = 0.0f;
            // Measured against the base, not the enclosing size: with a base of 20, "150%" inside
            // "size=40" is 30.
            if (eq == std::string_view::npos || !ParseSize(value, base, s)) return false;
            sizes.push_back(s);
            return true;
        }
        if (name == "/size") {
            if (!sizes.empty()) sizes.pop_back();
            return true;
        }
        if (name == "sprite") return Sprite(tag.substr(std::string_view("sprite").size()));
        if (name == "br") {
            Emit(U'\n');
            return true;
        }
        // Understood but without effect: returning true is what removes them from the text.
        static const char* const kDropped[] = {"b", "/b", "i", "/i", "u", "/u", "s", "/s"};
        return std::find(std::begin(kDropped), std::end(kDropped), name) != std::end(kDropped);
    }

    // "=3", " index=3", " name=\"coin\"", "=\"coin\"".
    bool Sprite(std::string_view rest) {
        rest = Trim(rest);
        int index = -1;
        std::string spriteName;
        if (!rest.empty() && rest.front() == '=') {
            const std::string_view v = Unquote(rest.substr(1));
            // A value that is not wholly an integer is taken as a sprite name, so "=3" is an index
            // and "=coin" a name.
            if (!ParseInt(v, index)) {
                if (v.empty()) return false;
                spriteName = std::string(v);
            }
        } else {
            const size_t eq = rest.find('=');
            if (eq == std::string_view::npos) return false;
            const std::string key = Lower(Trim(rest.substr(0, eq)));
            const std::string_view v = Unquote(rest.substr(eq + 1));
            if (key == "index") {
                if (!ParseInt(v, index)) return false;
            } else if (key == "name") {
                if (v.empty()) return false;
                spriteName = std::string(v);
            } else {
                return false;
            }
        }
        // -1 stands for no index and must pass, or sprites given by name would be refused.
        if (index < -1) return false;
        // Emitting first gives the sprite the current size and tint; the lines after fill in that
        // same glyph.
        Emit(kSpriteCharacter);
        glyphs.back().spriteIndex = index;
        glyphs.back().spriteName = std::move(spriteName);
        return true;
    }
};

}  // namespace

bool RichText::ParseColor(std::string_view value, Color& out) {
    if (value.empty()) return false;
    if (value.front() == '#') {
        const std::string_view hex = value.substr(1);
        for (char c : hex) {
            if (HexDigit(c) < 0) return false;
        }
        auto channel = [&](size_t i, size_t width) {
            // Multiplying by 17 doubles the digit: "8" becomes 0x88, or 136, and "f" becomes 255,
            // so "#f80" equals "#ff8800".
            const int v = width == 1 ? HexDigit(hex[i]) * 17 : HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1]);
            return static_cast<float>(v) / 255.0f;
        };
        switch (hex.size()) {
            case 3:
            case 4:
                out = Color{channel(0, 1), channel(1, 1), channel(2, 1), hex.size() == 4 ? channel(3, 1) : 1.0f};
                return true;
            case 6:
            case 8:
                out = Color{channel(0, 2), channel(2, 2), channel(4, 2), hex.size() == 8 ? channel(6, 2) : 1.0f};
                return true;
            default:
                return false;
        }
    }
    struct Named {
        const char* name;
        Color color;
    };
    static const Named kNames[] = {
        {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
        {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
        {"green", {0.0f, 1.0f, 0.0f, 1.0f}},
        {"orange", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
        {"purple", {160.0f / 255.0f, 32.0f / 255.0f, 240.0f / 255.0f, 1.0f}},
        {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
        {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
        {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
    };
    const std::string lower = Lower(value);
    for (const auto& n : kNames) {
        if (lower == n.name) {
            out = n.color;
            return true;
        }
    }
    return false;
}

std::vector<TextGlyph> RichText::Parse(std::string_view text, float fontSize, bool richText) {
    const std::vector<char32_t> cps = Utf8::Decode(text);
    Parser p{fontSize, {}, {}, {}};
    // Enough for the whole result: a plain code point yields one glyph, and a tag yields one or
    // none.
    p.glyphs.reserve(cps.size());
    size_t i = 0;
    while (i < cps.size()) {
        if (richText && cps[i] == U'<') {
            // Looks for the closing '>' with at most 128 characters in between. A second '<' ends
            // the search, so in "a < b<br>" the first stays text and the second gets its own try.
            size_t j = i + 1;
            while (j < cps.size() && j - i <= kMaxTagLength && cps[j] != U'>' && cps[j] != U'<')
                ++j;
            if (j < cps.size() && cps[j] == U'>') {
                std::string tag;
                for (size_t k = i + 1; k < j; ++k)
                    Utf8::Append(tag, cps[k]);
                if (p.Tag(tag)) {
                    i = j + 1;
                    continue;
                }
            }
        }
        // Reached for a refused tag as well: only its '<' is emitted here, and the scan goes on
        // from the next character.
        p.Emit(cps[i]);
        ++i;
    }
    return std::move(p.glyphs);
}

// Goes through Parse, so "a<br>b" keeps a newline and a malformed tag stays as written.
std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const TextGlyph& g : Parse(text, 1.0f, true))
        Utf8::Append(out, g.character);
    return out;
}

}  // namespace engine
