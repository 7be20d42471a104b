/*
 * Pulls tokens from the library's lexer and checks the grammar between them: NextMember and
 * NextElement take the separators, and ReadValue and SkipValue use them to recurse through nested
 * values. Every call advances the same lexer, so a value must be read or skipped in full before
 * the next step is asked for. Nested objects overwrite key_ as well.
 */
#include "engine/jsontext/JsonTokens.h"

#include <cmath>

namespace engine {

JsonTokens::JsonTokens(std::string_view text)
    : lexer_(nlohmann::detail::input_adapter(text.data(), text.data() + text.size()), false) {}

// 1e999 scans as a float but converts to infinity, which is refused here.
JsonTokens::Token JsonTokens::Next() {
    const Token token = lexer_.scan();
    if (token == Token::value_float && !std::isfinite(lexer_.get_number_float())) return Token::parse_error;
    return token;
}

// For {"a":1,"b":2} the first call takes "a" and its colon, the second the comma, "b" and its
// colon, and the third the closing brace. In {"a":1,} the brace after the comma is not a string,
// so that is an Error.
JsonTokens::Step JsonTokens::NextMember(bool first) {
    Token token = Next();
    if (token == Token::end_object) return Step::End;
    if (!first) {
        if (token != Token::value_separator) return Step::Error;
        token = Next();
    }
    if (token != Token::value_string) return Step::Error;
    key_ = lexer_.get_string();
    return Next() == Token::name_separator ? Step::Next : Step::Error;
}

// In [1,] the closing bracket after the comma comes back as the element's first token with Next;
// ReadValue and SkipValue then refuse it.
JsonTokens::Step JsonTokens::NextElement(bool first, Token& token) {
    token = Next();
    if (token == Token::end_array) return Step::End;
    if (!first) {
        if (token != Token::value_separator) return Step::Error;
        token = Next();
    }
    return Step::Next;
}

// Recurses once per level of nesting, so the caller has to bound the depth. On false `out` may
// hold a partly built value.
bool JsonTokens::ReadValue(Token first, nlohmann::json& out) {
    switch (first) {
        case Token::literal_null:
            out = nullptr;
            return true;
        case Token::literal_true:
            out = true;
            return true;
        case Token::literal_false:
            out = false;
            return true;
        case Token::value_integer:
            out = lexer_.get_number_integer();
            return true;
        case Token::value_unsigned:
            out = lexer_.get_number_unsigned();
            return true;
        case Token::value_float:
            out = lexer_.get_number_float();
            return true;
        case Token::value_string:
            // The lexer clears its buffer before the next token, so the text may be taken.
            out = std::move(lexer_.get_string());
            return true;
        case Token::begin_array: {
            out = nlohmann::json::array();
            auto& elements = out.get_ref<nlohmann::json::array_t&>();
            Token token{};
            for (Step step = NextElement(true, token); step != Step::End; step = NextElement(false, token)) {
                if (step == Step::Error || !ReadValue(token, elements.emplace_back())) return false;
            }
            return true;
        }
        case Token::begin_object: {
            out = nlohmann::json::object();
            auto& members = out.get_ref<nlohmann::json::object_t&>();
            for (Step step = NextMember(true); step != Step::End; step = NextMember(false)) {
                if (step == Step::Error) return false;
                // A repeated name keeps the last value, as the library's document does. Stored texts list names in
                // order, so each one goes at the end.
                nlohmann::json& member = members.try_emplace(members.end(), key_)->second;
                // The map already holds its own copy of the name, so reading a nested object may
                // overwrite key_.
                if (!ReadValue(Next(), member)) return false;
            }
            return true;
        }
        // Closing brackets, separators, the end of the input and parse errors cannot start a
        // value.
        default:
            return false;
    }
}

// A scalar is complete in its first token. Lists and objects are still walked token by token, so
// malformed text inside a skipped value is an error too.
bool JsonTokens::SkipValue(Token first) {
    switch (first) {
        case Token::literal_null:
        case Token::literal_true:
        case Token::literal_false:
        case Token::value_integer:
        case Token::value_unsigned:
        case Token::value_float:
        case Token::value_string:
            return true;
        case Token::begin_array: {
            Token token{};
            for (Step step = NextElement(true, token); step != Step::End; step = NextElement(false, token)) {
                if (step == Step::Error || !SkipValue(token)) return false;
            }
            return true;
        }
        case Token::begin_object:
            for (Step step = NextMember(true); step != Step::End; step = NextMember(false)) {
                if (step == Step::Error || !SkipValue(Next())) return false;
            }
            return true;
        default:
            return false;
    }
}

}  // namespace engine
