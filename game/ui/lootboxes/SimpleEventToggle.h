// `SimpleEventToggle`: a loot-box animation made of authored calls, one list to show the box and one to hide it.
#pragma once

#include "engine/reflect/EventList.h"
#include "game/ui/lootboxes/LootBoxAnimation.h"

namespace vexa {

class SimpleEventToggle : public LootBoxAnimation {
public:
    void PlayEnableAnimation(const Callback& onStart, const Callback& onComplete) override;
    void PlayDisableAnimation(const Callback& onStart, const Callback& onComplete) override;

    static void Reflect(engine::TypeBuilder<SimpleEventToggle>& t);

private:
    engine::EventList _onEnable;
    engine::EventList _onDisable;
};

}  // namespace vexa
