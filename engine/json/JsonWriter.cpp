/*
 * Builds compact JSON in one growing string, in the order the calls arrive. Values, keys and
 * opening brackets first call Separate(); finished values and closing brackets then set
 * needComma_, while a key does not, since its value must follow without a comma. The caller pairs
 * each Begin with its End and writes a key before each member's value, as nothing here checks the
 * nesting. Strings and numbers go through the Append functions, which keep the output valid JSON
 * whatever the input bytes or float values.
 */
#include "engine/json/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Length of the valid UTF-8 sequence at `s[i]`, or 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // Lead bytes 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1 could only start overlong
    // forms, and those from 0xF5 on lie past U+10FFFF; they all end in the 0 below.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        if (b0 == 0xE0) lo = 0xA0;  // overlong
        if (b0 == 0xED) hi = 0x9F;  // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        // The same two limits for four bytes: below 0x90 the form is overlong, and after 0xF4
        // anything above 0x8F would pass U+10FFFF.
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; this also keeps the loop below within
    // bounds.
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (k == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) return 0;
    }
    return length;
}

// Readers of other languages tell floats from integers by the point, so an integral float keeps one.
void AppendNumberText(std::string& out, const char* begin, const char* end) {
    // The text "3" becomes "3.0", while "0.5" and "1e+20" stay as they are, since a point or an
    // exponent already marks a float.
    bool integral = true;
    for (const char* p = begin; p != end; ++p) {
        if (*p == '.' || *p == 'e' || *p == 'E') integral = false;
    }
    out.append(begin, end);
    if (integral) out.append(".0");
}

}  // namespace

void JsonWriter::BeginObject() {
    Separate();
    text_.push_back('{');
}

void JsonWriter::EndObject() {
    text_.push_back('}');
    needComma_ = true;
}

void JsonWriter::BeginArray() {
    Separate();
    text_.push_back('[');
}

void JsonWriter::EndArray() {
    text_.push_back(']');
    needComma_ = true;
}

void JsonWriter::Key(std::string_view key) {
    Separate();
    AppendQuoted(text_, key);
    text_.push_back(':');
}

void JsonWriter::QuotedKey(std::string_view quotedKey) {
    Separate();
    // Appended as it stands, with neither escaping nor a colon added, so the caller's text must
    // already hold both the quotes and the colon, as in "level": with its quotes.
    text_.append(quotedKey);
}

void JsonWriter::Null() {
    Separate();
    text_.append("null");
    needComma_ = true;
}

void JsonWriter::Bool(bool value) {
    Separate();
    text_.append(value ? "true" : "false");
    needComma_ = true;
}

void JsonWriter::Int(std::int64_t value) {
    Separate();
    // The longest 64-bit values take 20 characters, sign included, so the conversion cannot run
    // out of room and ec needs no check.
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    text_.append(buffer, end);
    needComma_ = true;
}

void JsonWriter::UInt(std::uint64_t value) {
    Separate();
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    text_.append(buffer, end);
    needComma_ = true;
}

void JsonWriter::Float(float value) {
    Separate();
    AppendFloat(text_, value);
    needComma_ = true;
}

void JsonWriter::Double(double value) {
    Separate();
    AppendDouble(text_, value);
    needComma_ = true;
}

void JsonWriter::String(std::string_view value) {
    Separate();
    AppendQuoted(text_, value);
    needComma_ = true;
}

// Writes a parsed document by recursion, one call deep for each level of nesting, so the depth of
// the document bounds the stack used.
void JsonWriter::Value(const nlohmann::json& value) {
    using Type = nlohmann::json::value_t;
    switch (value.type()) {
        case Type::boolean:
            Bool(value.get<bool>());
            break;
        case Type::number_integer:
            Int(value.get<std::int64_t>());
            break;
        // Kept apart from the signed case, because values above the int64 maximum would not
        // survive a conversion to it.
        case Type::number_unsigned:
            UInt(value.get<std::uint64_t>());
            break;
        case Type::number_float:
            Double(value.get<double>());
            break;
        case Type::string:
            String(value.get_ref<const std::string&>());
            break;
        case Type::array:
            BeginArray();
            for (const auto& element : value)
                Value(element);
            EndArray();
            break;
        case Type::object:
            BeginObject();
            for (const auto& [key, member] : value.items()) {
                Key(key);
                Value(member);
            }
            EndObject();
            break;
        default:  // null, and binary or discarded values, which text cannot hold
            Null();
            break;
    }
}

// Copies valid UTF-8 through unescaped and escapes only what JSON demands: the quote, the
// backslash and control characters below 0x20.
void JsonWriter::AppendQuoted(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t n = Utf8SequenceLength(text, i);
            if (n == 0) {
                // Each byte that starts no valid sequence becomes one U+FFFD, and the scan moves
                // on by that byte alone, so good text after it is kept. The bytes E2 82 41 give
                // two replacement characters and then "A".
                out.append("\xEF\xBF\xBD");
                ++i;
            } else {
                out.append(text.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\b':
                out.append("\\b");
                break;
            case '\f':
                out.append("\\f");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            default:
                if (c < 0x20) {
                    out.append("\\u00");
                    out.push_back(kHex[c >> 4]);
                    out.push_back(kHex[c & 0xF]);
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
        ++i;
    }
    out.push_back('"');
}

void JsonWriter::AppendFloat(std::string& out, float value) {
    // JSON has no NaN or infinity, so these are written as null.
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    char buffer[32];
    // Gives the shortest text that reads back to the same float. Widening to double first would
    // turn 0.1f into 0.10000000149011612.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    AppendNumberText(out, buffer, end);
}

void JsonWriter::AppendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    AppendNumberText(out, buffer, end);
}

}  // namespace engine
