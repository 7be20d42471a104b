// The screen shown while playing: the game's start screen. It has no contents of its own until the game's
// interface is built; `Setup` runs each time it is shown.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/ui/Panel.h"

namespace vexa {

class UIGameplayPanel : public Panel {
public:
    void Setup() { ++_setups; }
    int setups() const { return _setups; }

    static void Reflect(engine::TypeBuilder<UIGameplayPanel>& t);

private:
    int _setups = 0;
};

}  // namespace vexa
