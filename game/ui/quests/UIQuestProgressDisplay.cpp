/*
 * Shows the timer for a construction quest by following the building's construction action. Setup
 * either shows the timer at once, if work has begun, or hides it and waits for a single start
 * event. Both ways activate the object before raising Activated, and Update then copies the
 * action's progress into the widgets.
 */
#include "game/ui/quests/UIQuestProgressDisplay.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingConstructionAction.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/ui/quests/QuestBannerSubject.h"

namespace vexa {

void UIQuestProgressDisplay::SetupForQuest(const QuestBannerSubject* quest) {
    // Must come before _progressProvider is replaced, since the handler is removed from the action
    // stored there. Done later, the old action would keep its handler and could show the timer for
    // the wrong quest.
    Unsubscribe();
    BuildingConstructionAction* construction = nullptr;
    if (quest != nullptr && quest->QuestKind() == QuestBannerSubject::Kind::ConstructBuilding) {
        Building* building = BuildingManager::GetBuilding(quest->QuestBuilding());
        construction = building != nullptr ? building->TryGetBuildingAction<BuildingConstructionAction>() : nullptr;
    }
    _progressProvider = engine::Ref<BuildingAction>(construction);
    // Covers a null quest, another kind of quest, a building that is not found and a building
    // without a construction action.
    if (construction == nullptr) {
        sceneObject().SetActive(false);
        return;
    }
    _iconName = construction->GetProgressIcon();
    if (construction->HasProgressStarted()) {
        sceneObject().SetActive(true);
        Activated.Raise();
        return;
    }
    sceneObject().SetActive(false);
    construction->ProgressStarted().Add(this, &UIQuestProgressDisplay::OnProgressStarted);
    _subscribed = true;
}

// Unsubscribes first, so one setup reacts to one start at most.
void UIQuestProgressDisplay::OnProgressStarted() {
    Unsubscribe();
    sceneObject().SetActive(true);
    Activated.Raise();
}

void UIQuestProgressDisplay::Unsubscribe() {
    if (!_subscribed) return;
    // The action may be gone by now; then there is nothing to remove from, and only the flag is
    // cleared.
    if (BuildingAction* provider = _progressProvider.Get())
        provider->ProgressStarted().Remove(this, &UIQuestProgressDisplay::OnProgressStarted);
    _subscribed = false;
}

void UIQuestProgressDisplay::Update() {
    const BuildingAction* provider = _progressProvider.Get();
    // Without an action the widgets keep their last contents.
    if (provider == nullptr) return;
    const float progress = provider->GetProgress();
    if (engine::Text* time = _timeLabel.Get()) time->SetText(provider->GetProgressString());
    if (engine::Image* fill = _progressFill.Get()) fill->SetFillAmount(progress);
    // Progress counts from 0 to 1: 0.99 still reads as in progress, while exactly 1 or more reads
    // as done.
    if (engine::Text* label = _progressLabel.Get()) label->SetText(progress >= 1.0f ? "DONE" : "PROGRESS...");
}

void UIQuestProgressDisplay::OnDestroy() {
    Unsubscribe();
}

// Empty text can mean either a blank label or no label assigned.
std::string UIQuestProgressDisplay::timeText() const {
    const engine::Text* time = _timeLabel.Get();
    return time != nullptr ? time->text() : std::string();
}

std::string UIQuestProgressDisplay::progressText() const {
    const engine::Text* label = _progressLabel.Get();
    return label != nullptr ? label->text() : std::string();
}

void UIQuestProgressDisplay::Reflect(engine::TypeBuilder<UIQuestProgressDisplay>& t) {
    t.Field("_icon", &UIQuestProgressDisplay::_icon)
        .Field("_progressFill", &UIQuestProgressDisplay::_progressFill)
        .Field("_timeLabel", &UIQuestProgressDisplay::_timeLabel)
        .Field("_progressLabel", &UIQuestProgressDisplay::_progressLabel);
}

namespace {
const engine::TypeRegistrar<UIQuestProgressDisplay> registrar("UIQuestProgressDisplay");
}

}  // namespace vexa
