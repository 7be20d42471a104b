/*
 * Supplies the icon and the text of a stat's reward line, both chosen by _statType: the icon comes
 * from the sprite database and the name from AgentStats.
 */
#include "game/actors/minions/StatIncreaseUpgrade.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AgentStats.h"
#include "game/core/config/GameResources.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<StatIncreaseUpgrade> registrar("StatIncreaseUpgrade");
}

SpriteRef StatIncreaseUpgrade::GetIcon() const {
    GameResources* resources = The::TryResources();
    // Without resources or a sprite database the line gets a default SpriteRef, while GetLabel
    // needs neither and still returns the name.
    const SpriteDatabase* sprites = resources != nullptr ? resources->SpriteDatabase() : nullptr;
    return sprites != nullptr ? sprites->GetAgentStatIcon(_statType) : SpriteRef();
}

std::string StatIncreaseUpgrade::GetLabel() const {
    return AgentStats::GetStatName(_statType);
}

void StatIncreaseUpgrade::Reflect(engine::TypeBuilder<StatIncreaseUpgrade>& t) {
    t.Base<NestUpgrade>()
        .Field("_statType", &StatIncreaseUpgrade::_statType)
        .Field("_value", &StatIncreaseUpgrade::_value);
}

}  // namespace vexa
