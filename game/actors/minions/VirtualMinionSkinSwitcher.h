// `VirtualMinionSkinSwitcher`: gives an interface preview of a minion type the evolution look of its saved level.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/player/EvolutionSwapper.h"
#include "game/core/types/AgentType.h"

namespace vexa {

class VirtualMinionSkinSwitcher : public engine::Component {
public:
    void OnEnable() override;
    void SetMinionSkin(int minionLevel);

    static void Reflect(engine::TypeBuilder<VirtualMinionSkinSwitcher>& t);

private:
    AgentType _agentType{};
    EvolutionSwapper _visualSwapper;
    bool _setOnEnable = true;
};

}  // namespace vexa
