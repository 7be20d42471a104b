// Compact JSON text built straight into one buffer: the writer behind both record forms (no document in between).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();

    void Key(std::string_view key);
    // A key that is already quoted and followed by ':' (field descriptors prepare theirs once).
    void QuotedKey(std::string_view quotedKey);

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    // Shortest text that reads back as the same float (0.1f gives 0.1); non-finite values have no JSON form: null.
    void Float(float value);
    void Double(double value);
    void String(std::string_view value);
    // An untyped value; nlohmann::json keeps its members sorted, so this is already in stored order.
    void Value(const nlohmann::json& value);
    // One value already in this writer's compact text (a text it made before), appended as it is.
    void Raw(std::string_view json);

    const std::string& text() const { return text_; }
    std::string Take() { return std::move(text_); }
    void Reserve(std::size_t bytes) { text_.reserve(bytes); }

    // `"text"` with JSON escapes; invalid UTF-8 becomes U+FFFD so the text always parses again.
    static void AppendQuoted(std::string& out, std::string_view text);
    static void AppendFloat(std::string& out, float value);
    static void AppendDouble(std::string& out, double value);

private:
    void Separate() {
        if (needComma_) text_.push_back(',');
        needComma_ = false;
    }

    std::string text_;
    bool needComma_ = false;
};

}  // namespace engine
