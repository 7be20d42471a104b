// The keyboard the developer keys read until the input module exists: headless, nothing is held; tests install a
// scripted IKeyboard.
#pragma once

#include <memory>

#include "framework/utils/IKeyboard.h"

namespace vexa {

class Keyboard {
public:
    static const IKeyboard& Instance();
    // Null puts the headless keyboard back.
    static void Set(std::shared_ptr<IKeyboard> keyboard);

    // Back to the headless keyboard (registered with engine::ProcessState).
    static void ResetForTests();
};

}  // namespace vexa
