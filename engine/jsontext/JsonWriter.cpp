/*
 * Appends JSON to text_ as the calls come in, keeping no stack of open containers. One flag,
 * needComma_, carries the state: a key or value first calls Separate, which writes an owed comma
 * and clears the flag, and a finished value sets it again. A key leaves it clear, so its value
 * follows the colon directly. Callers must pair each Begin with its End and put a key before each
 * member's value, as nothing here checks the order.
 */
#include "engine/jsontext/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/jsontext/JsonEscape.h"

namespace engine {
namespace {

// Readers of other languages tell floats from integers by the point, so an integral float keeps one.
void AppendNumberText(std::string& out, const char* begin, const char* end) {
    // 5.0f arrives as "5" and leaves as "5.0"; "0.5" and "1e+20" stay as they are. Only finite
    // numbers may come here, since "inf" would gain a point too.
    bool integral = true;
    for (const char* p = begin; p != end; ++p) {
        if (*p == '.' || *p == 'e' || *p == 'E') integral = false;
    }
    out.append(begin, end);
    if (integral) out.append(".0");
}

template <class Integer>
void AppendInteger(std::string& text, Integer value) {
    char buffer[24];  // the longest 64-bit integer with its sign is 20 characters
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, end);
}

}  // namespace

void JsonWriter::BeginObject() {
    Separate();
    text_.push_back('{');
}

// No Separate here: a comma owed after the last member must not be written before the brace. The
// flag is set even for an empty object, which is a finished value like any other.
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
    text_.append(quotedKey);
}

// The text must be exactly one complete value, because it goes in unchecked.
void JsonWriter::Raw(std::string_view json) {
    Separate();
    text_.append(json);
    needComma_ = true;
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
    AppendInteger(text_, value);
    needComma_ = true;
}

void JsonWriter::UInt(std::uint64_t value) {
    Separate();
    AppendInteger(text_, value);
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

// Signed and unsigned integers take separate paths so that values above the int64 maximum keep
// their digits. Recurses once per level of nesting.
void JsonWriter::Value(const nlohmann::json& value) {
    using Type = nlohmann::json::value_t;
    switch (value.type()) {
        case Type::boolean:
            Bool(value.get<bool>());
            break;
        case Type::number_integer:
            Int(value.get<std::int64_t>());
            break;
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
            for (const auto& element : value.get_ref<const nlohmann::json::array_t&>())
                Value(element);
            EndArray();
            break;
        case Type::object:
            BeginObject();
            for (const auto& [key, member] : value.get_ref<const nlohmann::json::object_t&>()) {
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

void JsonWriter::AppendQuoted(std::string& out, std::string_view text) {
    out.push_back('"');
    std::size_t i = 0;
    while (i < text.size()) {
        // Runs of plain ASCII, by far the most of any saved text, go in whole.
        std::size_t plain = i;
        while (plain < text.size()) {
            const auto p = static_cast<unsigned char>(text[plain]);
            if (p >= 0x80 || JsonEscape::Required(p)) break;
            ++plain;
        }
        if (plain > i) {
            out.append(text.data() + i, plain - i);
            i = plain;
            if (i == text.size()) break;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (JsonEscape::Required(c)) {
                JsonEscape::Append(out, c);
            } else {
                out.push_back(static_cast<char>(c));
            }
            ++i;
            continue;
        }
        // Decoding covers a whole UTF-8 sequence at once. The length must be at least one for
        // invalid bytes too, or the loop would not move on.
        const Utf8::CodePoint point = Utf8::At(text, i);
        if (point.valid) {
            out.append(text.substr(i, point.length));
        } else {
            Utf8::Append(out, Utf8::kReplacement);
        }
        i += point.length;
    }
    out.push_back('"');
}

// to_chars would write "inf" or "nan", which are not JSON, so these values are caught first.
void JsonWriter::AppendFloat(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    char buffer[32];
    // The float overload matters: 0.1f widened to double would come out as 0.10000000149011612.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    AppendNumberText(out, buffer, end);
}

void JsonWriter::AppendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    // The shortest text of a double needs at most 24 characters, so to_chars cannot run out of
    // room.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    AppendNumberText(out, buffer, end);
}

}  // namespace engine
