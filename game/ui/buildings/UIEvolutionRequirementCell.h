// `UIEvolutionRequirementCell`: the payment cell of an evolution, which also shows one stat the evolution raises,
// with the player's value now and after it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/AgentStatsType.h"
#include "game/ui/buildings/UIPaymentRequirementCell.h"

namespace vexa {

class UIEvolutionRequirementCell : public UIPaymentRequirementCell {
public:
    static constexpr const char* PerkValueFormat = "{0}><color=#54d629>{1}</color>";

    void SetupForStat(AgentStatsType stat);

    const SpriteRef& perkIconName() const { return _perkIconName; }

    static void Reflect(engine::TypeBuilder<UIEvolutionRequirementCell>& t);

private:
    engine::Ref<engine::Text> _perkLabel;
    engine::Ref<engine::Text> _perkValueLabel;
    engine::Ref<engine::Image> _perkIcon;
    SpriteRef _perkIconName;
};

}  // namespace vexa
