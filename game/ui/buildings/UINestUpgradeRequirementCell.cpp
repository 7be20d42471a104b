/*
 * Feeds a payment cell's reward icon, name and name colour from one nullable upgrade pointer,
 * leaving deposits and the amount label to the base class.
 */
#include "game/ui/buildings/UINestUpgradeRequirementCell.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/config/NestUpgrade.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UINestUpgradeRequirementCell> registrar("UINestUpgradeRequirementCell");
}

void UINestUpgradeRequirementCell::SetupForUpgrade(const NestUpgrade* upgrade) {
    // Icon, text and colour are written for null and non-null alike, so a cell reused for another
    // level keeps nothing of its earlier reward.
    _upgradeIconName = upgrade != nullptr ? upgrade->GetIcon() : _questionMarkIcon;
    if (engine::Text* label = _upgradeLabel.Get()) {
        label->SetText(upgrade != nullptr ? upgrade->GetLabel() : kUndiscoveredText);
        label->SetColor(upgrade != nullptr ? upgrade->GetLabelColor() : engine::Color::White());
    }
}

void UINestUpgradeRequirementCell::Reflect(engine::TypeBuilder<UINestUpgradeRequirementCell>& t) {
    t.Base<UIPaymentRequirementCell>()
        .Field("_upgradeIcon", &UINestUpgradeRequirementCell::_upgradeIcon)
        .Field("_upgradeLabel", &UINestUpgradeRequirementCell::_upgradeLabel)
        .Field("_questionMarkIcon", &UINestUpgradeRequirementCell::_questionMarkIcon);
}

}  // namespace vexa
