/*
 * Registers the debugger with reflection as a `Debugger` that adds no fields.
 */
#include "game/core/debug/GameDebugger.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void GameDebugger::Reflect(engine::TypeBuilder<GameDebugger>& t) {
    t.Base<Debugger>();
}

namespace {
const engine::TypeRegistrar<GameDebugger> registrar("GameDebugger");
}

}  // namespace vexa
