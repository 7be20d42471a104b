// The hunt objective of killing every unit the camps spawned. While it is the last one open it asks for off-screen
// pointers to the survivors.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/progression/hunt/HuntObjective.h"

namespace vexa {

class AIAgent;

class KillEnemiesObjective : public HuntObjective {
public:
    KillEnemiesObjective(std::vector<engine::Ref<AIAgent>> enemies, vexa::HuntType huntType, int targetRequirement);

    SpriteRef GetIcon() const override;
    void SubscribeListeners() override;
    void UnsubscribeListeners() override;
    // Balanced: a pointer request is withdrawn only when it was made, so an agent's request count never drops below
    // what the other askers opened.
    void ToggleHelper(bool value) override;

    const std::vector<engine::Ref<AIAgent>>& Enemies() const { return _enemies; }

private:
    std::vector<engine::Ref<AIAgent>> _enemies;
    std::vector<engine::Ref<AIAgent>> _pointed;
};

}  // namespace vexa
