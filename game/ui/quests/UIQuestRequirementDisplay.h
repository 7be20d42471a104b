// `UIQuestRequirementDisplay`: the resources the current quest still needs, a cell each; once the last missing one
// of a building action arrives it runs its callback (the banner selects the quest, panning to it).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/types/CurrencyType.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace vexa {

class BuildingAction;
class IResourceRequirementProvider;
class QuestBannerSubject;
class UIQuestRequirementCell;

class UIQuestRequirementDisplay : public engine::Component {
public:
    // The building action whose requirement a quest of that kind shows, or the quest itself; none for other kinds.
    static IResourceRequirementProvider* GetRequirementProvider(QuestBannerSubject& quest);

    void SetupForQuest(std::shared_ptr<QuestBannerSubject> quest, std::function<void()> requirementsMetCallback);
    void SetupCells();
    void RefreshCells();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    const std::vector<engine::Ref<UIQuestRequirementCell>>& cells() const { return _cells; }
    bool allRequirementsMet() const { return _allRequirementsMet; }

    static void Reflect(engine::TypeBuilder<UIQuestRequirementDisplay>& t);

private:
    IResourceRequirementProvider* Provider() const;
    void OnCurrencyModified(CurrencyType type, int delta);

    engine::Ref<engine::Template> _cellTemplate;
    engine::Ref<engine::Transform> _cellHolder;
    std::vector<engine::Ref<UIQuestRequirementCell>> _cells;
    // A building action's provider goes with the action; the quest's own with the quest's view.
    engine::Ref<BuildingAction> _actionProvider;
    std::shared_ptr<QuestBannerSubject> _quest;
    IResourceRequirementProvider* _questProvider = nullptr;
    std::function<void()> _requirementsMetCallback;
    bool _allRequirementsMet = false;
    bool _dirty = false;
    bool _subscribed = false;
};

}  // namespace vexa
