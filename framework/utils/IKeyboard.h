// The keyboard state the developer keys read, by key name ("r", "left shift", "escape"); the input module supplies
// the real one, tests a scripted one.
#pragma once

#include <string_view>

namespace vexa {

class IKeyboard {
public:
    virtual ~IKeyboard() = default;
    // True while the key is held.
    virtual bool GetKey(std::string_view key) const = 0;
    // True in the frame the key went down.
    virtual bool GetKeyDown(std::string_view key) const = 0;
};

}  // namespace vexa
