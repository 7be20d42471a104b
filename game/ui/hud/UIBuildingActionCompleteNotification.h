// `UIBuildingActionCompleteNotification`: the toast for a construction or an upgrade of any building that is ready
// to claim, with a picture and headline for its kind. During a hunt the news waits for the base view.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/types/AgentType.h"
#include "game/ui/hud/UICompleteNotification.h"

namespace vexa {

class BuildingAction;

class UIBuildingActionCompleteNotification : public UICompleteNotification {
public:
    void Init() override;
    void OnActionStateChanged(BuildingAction* action);
    void Deactivate() override;

    BuildingAction* currentAction() const { return _currentAction.Get(); }
    std::size_t watchedActions() const { return _buildingActions.size(); }

    static void Reflect(engine::TypeBuilder<UIBuildingActionCompleteNotification>& t);

protected:
    void SubscribeListener() override;
    void UnsubscribeListener() override;
    engine::Transform* GetRevealTarget() const override;
    void UpdateVisuals() override;
    void CheckShowCachedNotification() override;

private:
    SpriteRef _evoIllustration;
    SpriteRef _nestIllustration;
    SpriteRef _runetechIllustration;
    std::map<AgentType, SpriteRef> _minionUpgradeIcons;
    engine::Ref<BuildingAction> _currentAction;
    std::vector<engine::Ref<BuildingAction>> _buildingActions;
};

}  // namespace vexa
