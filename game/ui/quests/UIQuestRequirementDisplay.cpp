/*
 * Finds what a quest still needs, builds a cell per currency and refreshes the amounts whenever a
 * currency changes. The requirement comes either from a building action or from the quest itself,
 * and Provider hides that difference from the rest. Gains toward an action's price set a dirty
 * flag, which Update turns into one check per frame. When nothing is missing any more, the
 * callback can fire once for that setup.
 */
#include "game/ui/quests/UIQuestRequirementDisplay.h"

#include <map>
#include <utility>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/utils/Extensions.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/remote/Remote.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingConstructionAction.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/progression/buildings/UpgradeAiPowerAction.h"
#include "game/progression/buildings/UpgradeBreakPowerAction.h"
#include "game/progression/buildings/UpgradeEvolutionAction.h"
#include "game/progression/buildings/UpgradeGearPowerAction.h"
#include "game/progression/buildings/UpgradeNestAction.h"
#include "game/ui/quests/QuestBannerSubject.h"
#include "game/ui/quests/UIQuestRequirementCell.h"

namespace vexa {

namespace {

// Gives null for an invalid type, a building that is not found or one without such an action, so
// callers need a single null check.
template <class T>
T* ActionOf(BuildingType type) {
    Building* building = type != BuildingType::Invalid ? BuildingManager::GetBuilding(type) : nullptr;
    return building != nullptr ? building->TryGetBuildingAction<T>() : nullptr;
}

}  // namespace

// Maps the quest kind to the source of its price. Null means there is no price to show, and
// SetupForQuest then hides the view.
IResourceRequirementProvider* UIQuestRequirementDisplay::GetRequirementProvider(QuestBannerSubject& quest) {
    using K = QuestBannerSubject::Kind;
    switch (quest.QuestKind()) {
        case K::ReachEvolution:
            return ActionOf<UpgradeEvolutionAction>(BuildingType::EvolutionStation);
        case K::ReachBreakPower:
            return ActionOf<UpgradeBreakPowerAction>(BuildingType::BreakPowerStation);
        case K::ReachSquadPower:
            return ActionOf<UpgradeNestAction>(BuildingType::Nest);
        case K::ReachGearPower:
            return ActionOf<UpgradeGearPowerAction>(BuildingType::GearArmory);
        case K::ReachAiPower: {
            Building* altar = BuildingManager::GetBuilding(BuildingType::AiAltar);
            if (altar == nullptr) return nullptr;
            // The altar can hold several of these actions, so the first one that can be interacted
            // with supplies the price; if none can, the quest shows no requirement.
            for (UpgradeAiPowerAction* action : altar->TryGetBuildingActions<UpgradeAiPowerAction>())
                if (action->CanInteract()) return action;
            return nullptr;
        }
        case K::ConstructBuilding:
            return ActionOf<BuildingConstructionAction>(quest.QuestBuilding());
        case K::HaveResources:
            return quest.QuestRequirement();
        default:
            return nullptr;
    }
}

void UIQuestRequirementDisplay::SetupForQuest(std::shared_ptr<QuestBannerSubject> quest,
                                              std::function<void()> requirementsMetCallback) {
    _quest = std::move(quest);
    IResourceRequirementProvider* provider = _quest != nullptr ? GetRequirementProvider(*_quest) : nullptr;
    // Splits the provider by type: a building action is held through a Ref, anything else through
    // the plain pointer. At most one of the two is set, and a null provider clears both.
    auto* action = dynamic_cast<BuildingAction*>(provider);
    _actionProvider = engine::Ref<BuildingAction>(action);
    _questProvider = action == nullptr ? provider : nullptr;
    // The provider fields are already in place here because OnEnable reads them through Provider.
    sceneObject().SetActive(provider != nullptr);
    _requirementsMetCallback = std::move(requirementsMetCallback);
    // Rearms the callback for the new quest and drops a check still pending from the previous one.
    _allRequirementsMet = false;
    _dirty = false;
    SetupCells();
}

// If the building action has gone, its Ref gives null and so does _questProvider, so callers see
// no provider instead of a stale one.
IResourceRequirementProvider* UIQuestRequirementDisplay::Provider() const {
    if (BuildingAction* action = _actionProvider.Get()) return action;
    return _questProvider;
}

// Rebuilds from nothing: the references are dropped before their objects are destroyed, and
// without a provider or template the holder stays empty.
void UIQuestRequirementDisplay::SetupCells() {
    _cells.clear();
    if (engine::Transform* holder = _cellHolder.Get()) Extensions::DestroyChildren(*holder);
    IResourceRequirementProvider* provider = Provider();
    engine::Template* cellTemplate = _cellTemplate.Get();
    if (provider == nullptr || cellTemplate == nullptr) return;
    for (const auto& [currency, amount] : provider->GetRequirement()) {
        engine::SceneObject* clone = engine::Instantiate(*cellTemplate, _cellHolder.Get());
        auto* cell = clone != nullptr ? clone->GetComponent<UIQuestRequirementCell>() : nullptr;
        if (cell == nullptr) continue;
        // The clone is activated explicitly, so the template itself may be kept inactive in the
        // scene.
        clone->SetActive(true);
        cell->Setup(currency);
        _cells.emplace_back(cell);
    }
    RefreshCells();
}

// Pairs amounts with cells by position, not by currency: the second entry goes to _cells[1].
// GetRequirement must therefore keep the order it had when the cells were built. Entries beyond
// the last cell are ignored.
void UIQuestRequirementDisplay::RefreshCells() {
    IResourceRequirementProvider* provider = Provider();
    if (provider == nullptr) return;
    size_t i = 0;
    for (const auto& [currency, amount] : provider->GetRequirement()) {
        if (i >= _cells.size()) break;
        if (UIQuestRequirementCell* cell = _cells[i].Get()) cell->UpdateRequirementAmount(amount);
        ++i;
    }
}

void UIQuestRequirementDisplay::OnEnable() {
    if (!_subscribed) Currencies::CurrencyModified.Add(this, &UIQuestRequirementDisplay::OnCurrencyModified);
    _subscribed = true;
    // Currency changes are not heard while disabled, so the amounts are brought up to date on
    // return.
    if (Provider() != nullptr) RefreshCells();
}

void UIQuestRequirementDisplay::OnDisable() {
    if (_subscribed) Currencies::CurrencyModified.Remove(this, &UIQuestRequirementDisplay::OnCurrencyModified);
    _subscribed = false;
}

void UIQuestRequirementDisplay::OnCurrencyModified(CurrencyType type, int delta) {
    RefreshCells();
    // Only a gain toward a building action's price can complete it; a quest's own amounts never pan.
    BuildingAction* action = _actionProvider.Get();
    // Spending still refreshes the cells above but never leads to a check for completion.
    if (delta < 0 || _allRequirementsMet || action == nullptr) return;
    const auto requirement = action->GetRequirement();
    if (requirement.contains(type)) _dirty = true;
}

void UIQuestRequirementDisplay::Update() {
    if (!_dirty) return;
    // Cleared before the check, so an unsuccessful one is not repeated each frame but waits for
    // the next relevant gain. Several gains before one Update cost a single check.
    _dirty = false;
    IResourceRequirementProvider* provider = Provider();
    if (_allRequirementsMet || provider == nullptr || !provider->IsRequirementActive()) return;
    // One missing currency is enough to stop: amounts of 0 and 5 return at the 5, while 0 and 0 go
    // on.
    for (const auto& [currency, amount] : provider->GetRequirement())
        if (amount > 0) return;
    // Set before the callback and even when the remote setting turns the camera pan off, so
    // spending and regaining the resources does not trigger it again for the same setup.
    _allRequirementsMet = true;
    if (Remote::PanCameraOnQuestRequirementsMet() && _requirementsMetCallback) _requirementsMetCallback();
}

void UIQuestRequirementDisplay::Reflect(engine::TypeBuilder<UIQuestRequirementDisplay>& t) {
    t.Field("_cellTemplate", &UIQuestRequirementDisplay::_cellTemplate)
        .Field("_cellHolder", &UIQuestRequirementDisplay::_cellHolder);
}

namespace {
const engine::TypeRegistrar<UIQuestRequirementDisplay> registrar("UIQuestRequirementDisplay");
}

}  // namespace vexa
