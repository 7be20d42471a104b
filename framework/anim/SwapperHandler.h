// Applies one index to several swappers at once, so one call switches a whole look (a level, a state, an icon set).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "framework/anim/ISwapper.h"

namespace vexa {

class SwapperHandler : public engine::Component {
public:
    // On each swapper in order; -1 lets each draw its own random option.
    void Swap(int index);
    // Each swapper draws on its own, so they need not land on the same index.
    void Random();

    const std::vector<std::unique_ptr<ISwapper>>& Swappers() const { return _swappers; }

    static void Reflect(engine::TypeBuilder<SwapperHandler>& t);

private:
    std::vector<std::unique_ptr<ISwapper>> _swappers;
};

}  // namespace vexa
