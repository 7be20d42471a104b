/*
 * Reads colour texts into engine colours and adds small helpers for vectors and rich text. ToColor
 * hands its text to ParseHtmlColor, which looks it up in the name table or, after a '#', reads it
 * as hex digits. Both ways meet in a packed 32-bit RGBA value that FromRgba unpacks into floats. A
 * failed read travels as an empty optional until ToColor turns it into a default colour.
 */
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>

#include "framework/utils/Extensions.h"

namespace vexa {
namespace {

// Red sits in the highest byte and alpha in the lowest, so orange is 0xFFA500FF. Names must be
// lower case, since the lookup lowers only the text it is given.
struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// The colour names rich text and authored data use.
constexpr std::array<NamedColor, 24> kNamedColors{{
    {"aqua", 0x00FFFFFF},    {"black", 0x000000FF},    {"blue", 0x0000FFFF},      {"brown", 0xA52A2AFF},
    {"cyan", 0x00FFFFFF},    {"darkblue", 0x0000A0FF}, {"fuchsia", 0xFF00FFFF},   {"green", 0x008000FF},
    {"grey", 0x808080FF},    {"gray", 0x808080FF},     {"lightblue", 0xADD8E6FF}, {"lime", 0x00FF00FF},
    {"magenta", 0xFF00FFFF}, {"maroon", 0x800000FF},   {"navy", 0x000080FF},      {"olive", 0x808000FF},
    {"orange", 0xFFA500FF},  {"purple", 0x800080FF},   {"red", 0xFF0000FF},       {"silver", 0xC0C0C0FF},
    {"teal", 0x008080FF},    {"white", 0xFFFFFFFF},    {"yellow", 0xFFFF00FF},    {"clear", 0x00000000},
}};

engine::Color FromRgba(std::uint32_t rgba) {
    auto channel = [&](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// More than eight digits wrap around in 32 bits and no digits give 0; the length switch in
// ParseHtmlColor then refuses both.
std::optional<std::uint32_t> ParseHex(std::string_view digits) {
    std::uint32_t value = 0;
    for (char c : digits) {
        const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : c >= 'a' && c <= 'f'                      ? c - 'a' + 10
                      : c >= 'A' && c <= 'F'                      ? c - 'A' + 10
                                                                  : -1;
        if (d < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(d);
    }
    return value;
}

std::optional<engine::Color> ParseHtmlColor(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] != '#') {
        std::string lower(text);
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const NamedColor& named : kNamedColors) {
            if (named.name == lower) return FromRgba(named.rgba);
        }
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    const std::optional<std::uint32_t> value = ParseHex(digits);
    if (!value) return std::nullopt;
    switch (digits.size()) {
        case 3:
        case 4: {
            // Short forms repeat each digit: #F80 is #FF8800.
            std::uint32_t rgba = 0;
            const int count = static_cast<int>(digits.size());
            for (int i = 0; i < count; ++i) {
                // Digits come out from the left: in F80 the first is shifted by 8 and gives 15.
                // Times 17 repeats the digit, as 8 * 17 = 136 = 0x88.
                const std::uint32_t d = (*value >> (4 * (count - 1 - i))) & 0xF;
                rgba = (rgba << 8) | (d * 17);
            }
            // Without an alpha digit the colour is opaque.
            if (count == 3) rgba = (rgba << 8) | 0xFF;
            return FromRgba(rgba);
        }
        case 6:
            return FromRgba((*value << 8) | 0xFF);
        case 8:
            return FromRgba(*value);
        default:
            return std::nullopt;
    }
}

}  // namespace

// Positive angles turn the x axis towards the y axis: (1, 0) by 90 degrees gives about (0, 1).
engine::Vector2 Extensions::RotateBy(const engine::Vector2& v, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

engine::Color Extensions::ToColor(std::string_view html) {
    return ParseHtmlColor(html).value_or(engine::Color{});
}

// The code goes in as it stands, with no '#' added and no check that it names a colour.
std::string Extensions::AddColor(std::string_view text, std::string_view code) {
    std::string out = "<color=";
    out += code;
    out += '>';
    out += text;
    out += "</color>";
    return out;
}

engine::Color Extensions::LinearToGamma(const engine::Color& c) {
    return {std::pow(c.r, 2.2f), std::pow(c.g, 2.2f), std::pow(c.b, 2.2f), c.a};
}

}  // namespace vexa
