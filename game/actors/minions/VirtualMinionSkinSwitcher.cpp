/*
 * Applies an evolution look to a preview, either on enabling, from the level MinionEvents gives
 * for _agentType, or through SetMinionSkin with a level the caller chooses.
 */
#include "game/actors/minions/VirtualMinionSkinSwitcher.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/minions/MinionEvolverComponent.h"
#include "game/core/level/MinionEvents.h"

namespace vexa {

void VirtualMinionSkinSwitcher::OnEnable() {
    // With the flag off, a look set by hand is not replaced on enabling.
    if (_setOnEnable) SetMinionSkin(MinionEvents::GetMinionLevel(_agentType));
}

void VirtualMinionSkinSwitcher::SetMinionSkin(int minionLevel) {
    // Using the living minion's own rule keeps both in step: level 4 gives look 3.
    _visualSwapper.Swap(MinionEvolverComponent::LookIndex(minionLevel));
}

void VirtualMinionSkinSwitcher::Reflect(engine::TypeBuilder<VirtualMinionSkinSwitcher>& t) {
    t.Field("_agentType", &VirtualMinionSkinSwitcher::_agentType)
        .Field("_visualSwapper", &VirtualMinionSkinSwitcher::_visualSwapper)
        .Field("_setOnEnable", &VirtualMinionSkinSwitcher::_setOnEnable)
        .Method("SetMinionSkin", &VirtualMinionSkinSwitcher::SetMinionSkin);
}

namespace {
const engine::TypeRegistrar<VirtualMinionSkinSwitcher> registrar("VirtualMinionSkinSwitcher");
}

}  // namespace vexa
