// The game's debugger: nothing to build into the menu and nothing to restart in this build.
#pragma once

#include "framework/debug/Debugger.h"

namespace vexa {

class GameDebugger : public Debugger {
public:
    void CreateDebugUI() override {}
    void Restart() override {}

    static void Reflect(engine::TypeBuilder<GameDebugger>& t);
};

}  // namespace vexa
