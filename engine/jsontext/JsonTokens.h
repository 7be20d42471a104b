// A JSON text's tokens pulled one at a time by nlohmann-json's own lexer, so every number and string is what the
// library's parse would make of it. Readers walk a record with it and fall back on the parsed document for anything
// they do not take.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

// The lexer is the library's internal: see the pinned version in CMakeLists.txt.
static_assert(NLOHMANN_JSON_VERSION_MAJOR == 3 && NLOHMANN_JSON_VERSION_MINOR == 11 && NLOHMANN_JSON_VERSION_PATCH == 2,
              "JsonTokens reads through nlohmann-json 3.11.2's lexer; check it against this release first");

namespace engine {

class JsonTokens {
    using Input = decltype(nlohmann::detail::input_adapter(std::declval<const char*>(), std::declval<const char*>()));
    using Lexer = nlohmann::detail::lexer<nlohmann::json, Input>;

public:
    using Token = Lexer::token_type;
    enum class Step { Next, End, Error };

    // Strict JSON only: no comments. The text must outlive the tokens.
    explicit JsonTokens(std::string_view text);

    // The next token; a number too large for a double is a parse error here, as it is for the library's parser.
    Token Next();

    // Inside an object: `first` right after its '{'. On Next the member's name is in key() and its ':' is taken.
    Step NextMember(bool first);
    const std::string& key() const { return key_; }
    // Moves the name into `into` (whose buffer the next name reuses), for a reader that keeps it past the next member.
    void TakeKey(std::string& into) { into.swap(key_); }
    // Inside a list: `first` right after its '['. On Next `token` is the element's first token.
    Step NextElement(bool first, Token& token);

    // Makes the value whose first token is `first` as the library's parse would. False on a parse error.
    bool ReadValue(Token first, nlohmann::json& out);
    // Passes over the value whose first token is `first`. False on a parse error.
    bool SkipValue(Token first);

private:
    Lexer lexer_;
    std::string key_;
};

}  // namespace engine
