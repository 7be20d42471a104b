// `LootBoxAnimation`: how a loot box appears and goes away, authored inline on the box. Either callback may be empty.
#pragma once

#include <functional>

#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class LootBoxAnimation {
public:
    using Callback = std::function<void()>;

    virtual ~LootBoxAnimation() = default;

    virtual void PlayEnableAnimation(const Callback& onStart, const Callback& onComplete) = 0;
    virtual void PlayDisableAnimation(const Callback& onStart, const Callback& onComplete) = 0;

    static void Reflect(engine::TypeBuilder<LootBoxAnimation>& t);
};

}  // namespace vexa
