// A building of the base or of a raid: its type, its saved level (in its scene's record), its actions and the look
// of its level. It registers itself by type when it wakes.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/save/RecordRef.h"
#include "game/core/save/BuildingSave.h"
#include "game/core/types/BuildingType.h"
#include "game/core/types/PlayerStat.h"
#include "game/core/utils/ObjectOwner.h"
#include "game/progression/buildings/BuildingAction.h"
#include "game/progression/buildings/IVisualIndexProvider.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class GameProgressSave;
class QuestProcessor;
class VisualSwapper;

class Building : public engine::Component, public IVisualIndexProvider {
public:
    // After each level-up, with the new level, before the actions are refreshed.
    engine::Event<int> LevelledUp;

    BuildingType Type() const { return _type; }
    int Level() const { return Save().Level(); }
    engine::Event<int>& VisualIndexChanged() override { return LevelledUp; }
    int VisualIndex() const override { return Level(); }

    // The record: in the base or raid scene record of the save store (followed across the store's reloads), or one of
    // its own that is never stored (a building outside those scenes, or of type Invalid).
    BuildingSave& Save() const;

    // Keeps where the record lives, initialises every action in order, then the look.
    void Init(ObjectOwner owner, GameProgressSave* progress);
    // Called by the construction action when it is claimed.
    void LevelUp();
    void RefreshActions();

    const std::vector<engine::Ref<BuildingAction>>& GetAllActions() const { return _actions; }
    VisualSwapper* GetVisualSwapper() const { return _visualSwapper.Get(); }
    // The first action whose class is exactly T (a subclass does not match).
    template <class T>
    T* TryGetBuildingAction() const {
        for (const auto& action : _actions) {
            BuildingAction* a = action.Get();
            if (a != nullptr && typeid(*a) == typeid(T)) return static_cast<T*>(a);
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> TryGetBuildingActions() const {
        std::vector<T*> found;
        for (const auto& action : _actions) {
            BuildingAction* a = action.Get();
            if (a != nullptr && typeid(*a) == typeid(T)) found.push_back(static_cast<T*>(a));
        }
        return found;
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void Reflect(engine::TypeBuilder<Building>& t);

private:
    void UpdateNavigation();
    void OnQuestClaimed(QuestProcessor*) { RefreshActions(); }
    void OnStatChanged(PlayerStat) { RefreshActions(); }
    void OnNestLevelledUp(int) { RefreshActions(); }
    void OnBuildingLevelledUp(Building* other) {
        if (other != this) RefreshActions();
    }

    BuildingType _type = BuildingType::Invalid;
    engine::Ref<VisualSwapper> _visualSwapper;
    std::vector<engine::Ref<BuildingAction>> _actions;
    ObjectOwner _owner = ObjectOwner::Invalid;
    RecordRef<GameProgressSave> _progress;
    mutable std::unique_ptr<BuildingSave> _unstoredSave;
};

}  // namespace vexa
