/*
 * Ties a building's saved level to its actions, its look and the walkable space. Init must come
 * first, because it sets the owner and progress through which Save finds the record. After that,
 * LevelUp and the events subscribed to in OnEnable lead to RefreshActions, where each action works
 * out its state again.
 */
#include "game/progression/buildings/Building.h"

#include "engine/nav/Pathfinder.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "framework/utils/Extensions.h"
#include "game/actors/player/Player.h"
#include "game/core/level/NestEvents.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/save/GameProgressSave.h"
#include "game/progression/buildings/BuildingAction.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/progression/buildings/VisualSwapper.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<Building> registrar("Building");
}

// Looks the record up on each call instead of keeping a reference, so a reload of the store is
// followed.
BuildingSave& Building::Save() const {
    if (GameProgressSave* progress = _progress.Get()) {
        if (_owner == ObjectOwner::Base) return progress->GetBaseSave().GetBuildingSave(_type);
        if (_owner == ObjectOwner::Raid) return progress->GetRaidSave().GetBuildingSave(_type);
    }
    // Created once and then reused, so a level gained without a stored record lasts as long as
    // this component.
    if (_unstoredSave == nullptr) _unstoredSave = std::make_unique<BuildingSave>();
    return *_unstoredSave;
}

void Building::Init(ObjectOwner owner, GameProgressSave* progress) {
    _owner = owner;
    _progress = progress;
    // Needs the owner and progress set above; before that, Save would hand out the unstored
    // record.
    BuildingSave& save = Save();
    for (const auto& action : _actions) {
        if (BuildingAction* a = action.Get()) a->Init(this, save.GetActionSave(a->Uid()));
    }
    if (VisualSwapper* swapper = _visualSwapper.Get()) swapper->Init();
}

// The level is raised first, so every listener reads the new one. LevelledUp is also the visual
// index event, so the look hears of the change before navigation is measured from the colliders.
void Building::LevelUp() {
    Save().IncrementLevel();
    LevelledUp.Raise(Level());
    RefreshActions();
    // This building hears its own event too, but its handler skips itself because its actions were
    // refreshed just above.
    BuildingManager::BuildingLevelledUp.Raise(this);
    UpdateNavigation();
}

void Building::UpdateNavigation() {
    // The walkable space follows the new model: every collider under the models, the hidden ones too.
    engine::Pathfinder* pathfinder = engine::Pathfinder::Instance();
    VisualSwapper* swapper = _visualSwapper.Get();
    engine::Transform* holder = swapper != nullptr ? swapper->GetVisualsHolder() : nullptr;
    if (pathfinder == nullptr || holder == nullptr) return;
    std::vector<engine::Bounds> boxes;
    for (const engine::Collider* collider : holder->sceneObject().GetComponentsInChildren<engine::Collider>(true))
        boxes.push_back(collider->bounds());
    // Without colliders there are no bounds to combine, and the graphs stay as they are.
    if (!boxes.empty()) pathfinder->UpdateGraphs(Extensions::GetTotalBounds(boxes));
}

void Building::RefreshActions() {
    // By index: a refresh may complete an action whose effect refreshes the building again.
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (BuildingAction* action = _actions[i].Get()) action->RefreshState();
    }
}

void Building::Awake() {
    BuildingManager::OnBuildingAdded(*this);
}

// Each Add here has its Remove in OnDisable; a new subscription needs both. Registration with the
// manager is separate and lasts from Awake to OnDestroy, even while the building is disabled.
void Building::OnEnable() {
    QuestEvents::QuestClaimed.Add(this, &Building::OnQuestClaimed);
    Player::StatChanged.Add(this, &Building::OnStatChanged);
    NestEvents::LevelledUp.Add(this, &Building::OnNestLevelledUp);
    BuildingManager::BuildingLevelledUp.Add(this, &Building::OnBuildingLevelledUp);
}

void Building::OnDisable() {
    QuestEvents::QuestClaimed.Remove(this, &Building::OnQuestClaimed);
    Player::StatChanged.Remove(this, &Building::OnStatChanged);
    NestEvents::LevelledUp.Remove(this, &Building::OnNestLevelledUp);
    BuildingManager::BuildingLevelledUp.Remove(this, &Building::OnBuildingLevelledUp);
}

void Building::OnDestroy() {
    BuildingManager::OnBuildingRemoved(*this);
}

void Building::Reflect(engine::TypeBuilder<Building>& t) {
    t.Field("_type", &Building::_type)
        .Field("_visualSwapper", &Building::_visualSwapper)
        .Field("_actions", &Building::_actions);
}

}  // namespace vexa
