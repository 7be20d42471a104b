#include "engine/json/JsonText.h"

#include <cstring>

namespace engine {
namespace {

bool IsJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool StartsComment(std::string_view s, std::size_t i) {
    return s[i] == '/' && i + 1 < s.size() && (s[i + 1] == '/' || s[i + 1] == '*');
}

// `i` is at the opening quote; gives the index after the closing one (or the end of an unterminated string,
// which the parser then reports).
std::size_t SkipString(std::string_view s, std::size_t i) {
    for (++i; i < s.size(); ++i) {
        if (s[i] == '\\') {
            ++i;
        } else if (s[i] == '"') {
            return i + 1;
        }
    }
    return s.size();
}

// `i` is at a comment's "/"; gives the index after it. Strict texts have no comments, and skipping what looks
// like one there is harmless: the parser refuses it.
std::size_t SkipComment(std::string_view s, std::size_t i) {
    if (s[i + 1] == '/') {
        const std::size_t end = s.find('\n', i + 2);
        return end == std::string_view::npos ? s.size() : end + 1;
    }
    const std::size_t end = s.find("*/", i + 2);
    return end == std::string_view::npos ? s.size() : end + 2;
}

// The index of the next character that is neither space nor comment, from `i` on.
std::size_t NextToken(std::string_view s, std::size_t i) {
    while (i < s.size()) {
        if (IsJsonSpace(s[i])) {
            ++i;
        } else if (StartsComment(s, i)) {
            i = SkipComment(s, i);
        } else {
            break;
        }
    }
    return i;
}

// Calls visit(index) at each character of the document proper, a string only at its opening quote; visit gives
// the index to go on from.
template <class Visit>
void ForEachToken(std::string_view s, Visit visit) {
    std::size_t i = NextToken(s, 0);
    while (i < s.size()) {
        const std::size_t next = s[i] == '"' ? SkipString(s, i) : i + 1;
        i = NextToken(s, visit(i, next));
    }
}

}  // namespace

bool JsonText::NestsDeeperThan(std::string_view text, int levels) {
    int depth = 0;
    bool deeper = false;
    ForEachToken(text, [&](std::size_t i, std::size_t next) {
        const char c = text[i];
        if (c == '[' || c == '{') {
            if (++depth > levels) {
                deeper = true;
                return text.size();
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
        return next;
    });
    return deeper;
}

bool JsonText::NestsDeeperThanStrict(std::string_view text, int levels) {
    const char* p = text.data();
    const char* const end = p + text.size();
    int depth = 0;
    while (p < end) {
        const char c = *p++;
        if (c == '"') {
            // To the closing quote: one not preceded by an odd run of backslashes.
            while (true) {
                const auto* quote = static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p)));
                if (quote == nullptr) return false;
                const char* back = quote;
                while (back > p && back[-1] == '\\')
                    --back;
                p = quote + 1;
                if ((quote - back) % 2 == 0) break;
            }
        } else if (c == '[' || c == '{') {
            if (++depth > levels) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

void JsonText::BlankTrailingCommas(std::string& text) {
    char last = '\0';  // the previous token's first character ('"' for a string)
    ForEachToken(text, [&](std::size_t i, std::size_t next) {
        const char c = text[i];
        const bool afterValue = last != '\0' && last != '[' && last != '{' && last != ',' && last != ':';
        if (c == ',' && afterValue) {
            const std::size_t after = NextToken(text, next);
            if (after < text.size() && (text[after] == ']' || text[after] == '}')) {
                text[i] = ' ';
                return next;  // `last` stays the value's
            }
        }
        last = c;
        return next;
    });
}

}  // namespace engine
