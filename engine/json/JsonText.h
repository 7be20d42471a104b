// Passes over JSON text that run before the parser: they know strings and comments and nothing else.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class JsonText {
public:
    // Whether lists and objects nest deeper than `levels` anywhere in the text.
    static bool NestsDeeperThan(std::string_view text, int levels);
    // The same for strict JSON, in one quick pass: brackets inside comments (which strict JSON refuses anyway) count.
    static bool NestsDeeperThanStrict(std::string_view text, int levels);
    // Turns every comma that closes a list or object ("[1,2,]", "{"a":1, // note\n}") into a space, so the text
    // keeps its lines and columns for the parser's messages. Only a comma after a value counts: "[,]" is left.
    static void BlankTrailingCommas(std::string& text);
};

}  // namespace engine
