/*
 * Translates between key codes and the names people type, using two constant tables. Find trims
 * and lowers the text, then tries the display and enumerator names before the aliases. The reverse
 * lookups use the key's value as an index into the main table, so that table needs an entry for
 * every KeyCode, in enum order. The returned views point at string literals and stay valid for the
 * whole run.
 */
#include "engine/input/KeyNames.h"

#include <array>
#include <string>

namespace engine {
namespace {

struct KeyName {
    KeyCode key;
    std::string_view enumName;
    // Has to be written in lower case: Find compares it directly with the lowered text, while
    // enumName is compared without regard to case.
    std::string_view displayName;
};

// In enum order, so a key's entry sits at its value.
constexpr std::array<KeyName, kKeyCodeCount> kNames{{
    {KeyCode::None, "None", ""},
    {KeyCode::Backspace, "Backspace", "backspace"},
    {KeyCode::Tab, "Tab", "tab"},
    {KeyCode::Return, "Return", "return"},
    {KeyCode::Escape, "Escape", "escape"},
    {KeyCode::Space, "Space", "space"},
    {KeyCode::Delete, "Delete", "delete"},
    {KeyCode::Insert, "Insert", "insert"},
    {KeyCode::Home, "Home", "home"},
    {KeyCode::End, "End", "end"},
    {KeyCode::PageUp, "PageUp", "page up"},
    {KeyCode::PageDown, "PageDown", "page down"},
    {KeyCode::UpArrow, "UpArrow", "up"},
    {KeyCode::DownArrow, "DownArrow", "down"},
    {KeyCode::LeftArrow, "LeftArrow", "left"},
    {KeyCode::RightArrow, "RightArrow", "right"},
    {KeyCode::Alpha0, "Alpha0", "0"},
    {KeyCode::Alpha1, "Alpha1", "1"},
    {KeyCode::Alpha2, "Alpha2", "2"},
    {KeyCode::Alpha3, "Alpha3", "3"},
    {KeyCode::Alpha4, "Alpha4", "4"},
    {KeyCode::Alpha5, "Alpha5", "5"},
    {KeyCode::Alpha6, "Alpha6", "6"},
    {KeyCode::Alpha7, "Alpha7", "7"},
    {KeyCode::Alpha8, "Alpha8", "8"},
    {KeyCode::Alpha9, "Alpha9", "9"},
    {KeyCode::A, "A", "a"},
    {KeyCode::B, "B", "b"},
    {KeyCode::C, "C", "c"},
    {KeyCode::D, "D", "d"},
    {KeyCode::E, "E", "e"},
    {KeyCode::F, "F", "f"},
    {KeyCode::G, "G", "g"},
    {KeyCode::H, "H", "h"},
    {KeyCode::I, "I", "i"},
    {KeyCode::J, "J", "j"},
    {KeyCode::K, "K", "k"},
    {KeyCode::L, "L", "l"},
    {KeyCode::M, "M", "m"},
    {KeyCode::N, "N", "n"},
    {KeyCode::O, "O", "o"},
    {KeyCode::P, "P", "p"},
    {KeyCode::Q, "Q", "q"},
    {KeyCode::R, "R", "r"},
    {KeyCode::S, "S", "s"},
    {KeyCode::T, "T", "t"},
    {KeyCode::U, "U", "u"},
    {KeyCode::V, "V", "v"},
    {KeyCode::W, "W", "w"},
    {KeyCode::X, "X", "x"},
    {KeyCode::Y, "Y", "y"},
    {KeyCode::Z, "Z", "z"},
    {KeyCode::F1, "F1", "f1"},
    {KeyCode::F2, "F2", "f2"},
    {KeyCode::F3, "F3", "f3"},
    {KeyCode::F4, "F4", "f4"},
    {KeyCode::F5, "F5", "f5"},
    {KeyCode::F6, "F6", "f6"},
    {KeyCode::F7, "F7", "f7"},
    {KeyCode::F8, "F8", "f8"},
    {KeyCode::F9, "F9", "f9"},
    {KeyCode::F10, "F10", "f10"},
    {KeyCode::F11, "F11", "f11"},
    {KeyCode::F12, "F12", "f12"},
    {KeyCode::Minus, "Minus", "-"},
    {KeyCode::Equals, "Equals", "="},
    {KeyCode::LeftBracket, "LeftBracket", "["},
    {KeyCode::RightBracket, "RightBracket", "]"},
    {KeyCode::Backslash, "Backslash", "\\"},
    {KeyCode::Semicolon, "Semicolon", ";"},
    {KeyCode::Quote, "Quote", "'"},
    {KeyCode::BackQuote, "BackQuote", "`"},
    {KeyCode::Comma, "Comma", ","},
    {KeyCode::Period, "Period", "."},
    {KeyCode::Slash, "Slash", "/"},
    {KeyCode::LeftShift, "LeftShift", "left shift"},
    {KeyCode::RightShift, "RightShift", "right shift"},
    {KeyCode::LeftControl, "LeftControl", "left ctrl"},
    {KeyCode::RightControl, "RightControl", "right ctrl"},
    {KeyCode::LeftAlt, "LeftAlt", "left alt"},
    {KeyCode::RightAlt, "RightAlt", "right alt"},
    {KeyCode::Mouse0, "Mouse0", "mouse 0"},
    {KeyCode::Mouse1, "Mouse1", "mouse 1"},
    {KeyCode::Mouse2, "Mouse2", "mouse 2"},
}};

// An extra spelling for a key. The name must be lower case, as Find does not fold it.
struct Alias {
    std::string_view name;
    KeyCode key;
};

// A name without a side picks the left key, so "shift" gives LeftShift. "left control" needs an
// entry because the display name is "left ctrl" and the enumerator's name has no space. Adding an
// alias means raising the count too.
constexpr std::array<Alias, 12> kAliases{{
    {"enter", KeyCode::Return},
    {"esc", KeyCode::Escape},
    {"back", KeyCode::Escape},
    {"shift", KeyCode::LeftShift},
    {"ctrl", KeyCode::LeftControl},
    {"left control", KeyCode::LeftControl},
    {"right control", KeyCode::RightControl},
    {"alt", KeyCode::LeftAlt},
    {"up arrow", KeyCode::UpArrow},
    {"down arrow", KeyCode::DownArrow},
    {"left arrow", KeyCode::LeftArrow},
    {"right arrow", KeyCode::RightArrow},
}};

// Changes only A to Z and leaves other bytes alone, so the result does not depend on the locale.
std::string Lower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The length test spares building two lowered copies when the names cannot match.
    return a.size() == b.size() && Lower(a) == Lower(b);
}

// Returns a view into the caller's text, without a copy. Inner blanks stay, so "left  shift" with
// two spaces is not found.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<KeyCode> KeyNames::Find(std::string_view name) {
    // " Left Shift " becomes "left shift" and matches a display name; "LEFTSHIFT" becomes
    // "leftshift" and matches the enumerator's name LeftShift.
    const std::string wanted = Lower(Trim(name));
    if (wanted.empty()) return std::nullopt;
    for (const KeyName& k : kNames) {
        // None is not a key to look up, so typing "none" finds nothing.
        if (k.key == KeyCode::None) continue;
        if (k.displayName == wanted || EqualsIgnoreCase(k.enumName, wanted)) return k.key;
    }
    // Tried last, so a key's own name wins over an alias with the same spelling.
    for (const Alias& a : kAliases) {
        if (a.name == wanted) return a.key;
    }
    return std::nullopt;
}

std::string_view KeyNames::NameOf(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    // The bound also covers negative values, which turn into huge indices in the conversion to
    // size_t.
    return i < kNames.size() ? kNames[i].displayName : std::string_view{};
}

// Unlike NameOf, this gives a text for KeyCode::None: "None".
std::string_view KeyNames::EnumNameOf(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    return i < kNames.size() ? kNames[i].enumName : std::string_view{};
}

}  // namespace engine
