#include "game/ui/hunt/UIHuntCompletePanel.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/CoreServices.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/Extensions.h"
#include "game/core/currencies/CurrenciesSettings.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"
#include "game/progression/hunt/HuntManager.h"
#include "game/ui/hunt/UIHuntLootCell.h"

namespace vexa {

bool UIHuntCompletePanel::IsBoosted(CurrencyType type) {
    return type == CurrencyType::Meat || type == CurrencyType::Mutagen || type == CurrencyType::Seeds ||
           type == CurrencyType::ChipEmpty;
}

void UIHuntCompletePanel::Setup(const std::map<CurrencyType, int>& collectedLoot, bool completed, bool canStayInHunt) {
    _completed = completed;
    _canStay = canStayInHunt;
    if (engine::SceneObject* ribbon = _ribbonVictory.Get()) ribbon->SetActive(completed);
    if (engine::SceneObject* ribbon = _ribbonEnded.Get()) ribbon->SetActive(!completed);
    if (engine::SceneObject* stay = _stayButton.Get()) stay->SetActive(canStayInHunt);
    if (UIManager* ui = CoreServices::TryUIManager()) ui->HideAllPopups();
    engine::Transform* holder = _cellHolder.Get();
    if (holder == nullptr) return;
    Extensions::DestroyChildren(*holder);
    engine::Template* cellTemplate = _cellTemplate.Get();
    if (cellTemplate == nullptr) return;
    for (const auto& [type, amount] : collectedLoot) {
        engine::SceneObject* made = engine::Instantiate(*cellTemplate, holder);
        if (auto* cell = made != nullptr ? made->GetComponent<UIHuntLootCell>() : nullptr)
            cell->Setup(type, amount, IsBoosted(type));
    }
}

std::shared_ptr<const ICurrenciesSettings> UIHuntCompletePanel::GetCurrenciesSettings() const {
    return CurrenciesSettings::defaultSetting().OverrideSorting(0);
}

void UIHuntCompletePanel::OnLeave() {
    ILevelServices* level = The::TryLevelServices();
    if (HuntManager* hunts = level != nullptr ? level->HuntManager() : nullptr) hunts->LeaveHunt();
    Hide(false);
}

void UIHuntCompletePanel::OnStay() {
    Hide(false);
}

void UIHuntCompletePanel::Reflect(engine::TypeBuilder<UIHuntCompletePanel>& t) {
    t.Base<Panel>()
        .Field("_ribbonVictory", &UIHuntCompletePanel::_ribbonVictory)
        .Field("_ribbonEnded", &UIHuntCompletePanel::_ribbonEnded)
        .Field("_stayButton", &UIHuntCompletePanel::_stayButton)
        .Field("_cellTemplate", &UIHuntCompletePanel::_cellTemplate)
        .Field("_cellHolder", &UIHuntCompletePanel::_cellHolder);
    t.Method("OnLeave", &UIHuntCompletePanel::OnLeave).Method("OnStay", &UIHuntCompletePanel::OnStay);
}

namespace {
const engine::TypeRegistrar<UIHuntCompletePanel> registrar("UIHuntCompletePanel");
}

}  // namespace vexa
