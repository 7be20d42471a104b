// Key names as developer tools type them ("escape", "space", "left shift") and back.
#pragma once

#include <optional>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace engine {

class KeyNames {
public:
    // Case-insensitive; takes the display name ("left shift"), the enumerator's name ("LeftShift") or a common
    // alias ("enter", "esc", "ctrl"). Nothing for an unknown name.
    static std::optional<KeyCode> Find(std::string_view name);
    // The display name; empty for None or a value outside the enum.
    static std::string_view NameOf(KeyCode key);
    // The enumerator's name ("LeftShift"); empty for a value outside the enum.
    static std::string_view EnumNameOf(KeyCode key);
};

}  // namespace engine
