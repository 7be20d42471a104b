/*
 * Passes an index on unchanged, leaving each swapper to clamp it to its own list.
 */
#include "framework/anim/SwapperHandler.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void SwapperHandler::Swap(int index) {
    for (auto& swapper : _swappers) {
        // Empty entries are skipped, so the rest still switch.
        if (swapper != nullptr) swapper->Swap(index);
    }
}

void SwapperHandler::Random() {
    Swap(-1);
}

void SwapperHandler::Reflect(engine::TypeBuilder<SwapperHandler>& t) {
    t.Field("_swappers", &SwapperHandler::_swappers);
}

namespace {
const engine::TypeRegistrar<SwapperHandler> registrar("SwapperHandler");
}

}  // namespace vexa
