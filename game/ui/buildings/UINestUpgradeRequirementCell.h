// `UINestUpgradeRequirementCell`: the payment cell of a nest level, which also shows one reward of that level, or a
// question mark for a reward not yet known.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/SpriteRef.h"
#include "game/ui/buildings/UIPaymentRequirementCell.h"

namespace vexa {

class NestUpgrade;

class UINestUpgradeRequirementCell : public UIPaymentRequirementCell {
public:
    static constexpr const char* kUndiscoveredText = "Undiscovered";

    // Null: the reward is not known yet.
    void SetupForUpgrade(const NestUpgrade* upgrade);

    const SpriteRef& upgradeIconName() const { return _upgradeIconName; }

    static void Reflect(engine::TypeBuilder<UINestUpgradeRequirementCell>& t);

private:
    engine::Ref<engine::Image> _upgradeIcon;
    engine::Ref<engine::Text> _upgradeLabel;
    SpriteRef _questionMarkIcon;
    SpriteRef _upgradeIconName;
};

}  // namespace vexa
