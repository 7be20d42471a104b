/*
 * Adds the resource's name to a payment cell, looked up in the loot database by the currency the
 * cell holds.
 */
#include "game/ui/buildings/UIConstructionRequirementCell.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIConstructionRequirementCell> registrar("UIConstructionRequirementCell");
}

void UIConstructionRequirementCell::Setup(const SetupInfo& info) {
    UIPaymentRequirementCell::Setup(info);
    GameResources* resources = The::TryResources();
    const LootDatabase* loot = resources != nullptr ? resources->LootDatabase() : nullptr;
    // The name needs both the label and the database. With either missing nothing is written, so a
    // reused cell goes on showing the text it had before.
    if (engine::Text* label = _resourceLabel.Get(); label != nullptr && loot != nullptr)
        label->SetText(loot->GetResourceName(Currency()));
}

void UIConstructionRequirementCell::Reflect(engine::TypeBuilder<UIConstructionRequirementCell>& t) {
    t.Base<UIPaymentRequirementCell>().Field("_resourceLabel", &UIConstructionRequirementCell::_resourceLabel);
}

}  // namespace vexa
