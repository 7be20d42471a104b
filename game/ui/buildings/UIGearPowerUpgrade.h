// `UIGearPowerUpgrade`: the widget of a gear power upgrade, with the damage the guns deal when the template shows it.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"
#include "game/ui/buildings/UIPowerLevelUpgrade.h"

namespace vexa {

class UIGearPowerUpgrade : public UIPowerLevelUpgrade {
public:
    int Power() const override;
    // The guns deal the table's entry at gear power - 1; nothing before the first gun.
    int DamageAt(int power) const override;

    static void Reflect(engine::TypeBuilder<UIGearPowerUpgrade>& t);
};

}  // namespace vexa
