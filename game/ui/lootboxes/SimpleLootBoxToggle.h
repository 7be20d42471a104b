// `SimpleLootBoxToggle`: the default loot-box animation: the box appears and goes at once.
#pragma once

#include "game/ui/lootboxes/LootBoxAnimation.h"

namespace vexa {

class SimpleLootBoxToggle : public LootBoxAnimation {
public:
    void PlayEnableAnimation(const Callback& onStart, const Callback& onComplete) override;
    void PlayDisableAnimation(const Callback& onStart, const Callback& onComplete) override;

    static void Reflect(engine::TypeBuilder<SimpleLootBoxToggle>& t);
};

}  // namespace vexa
