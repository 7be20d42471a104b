// The system clipboard's stand-in: holds the last text copied, so developer aids that copy work headless and tests
// can read what was copied.
#pragma once

#include <string>

namespace vexa {

class Clipboard {
public:
    static void SetText(std::string text);
    static const std::string& text();

    // Empties it (registered with engine::ProcessState).
    static void ResetForTests();
};

}  // namespace vexa
