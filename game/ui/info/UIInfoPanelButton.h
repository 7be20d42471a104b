// `UIInfoPanelButton`: a stat button of the info panel's player page: locked until its building allows it, the stat's
// level, the progress of a running upgrade and a claim mark; a press opens the stat's level panel or, with an upgrade
// to claim, shows the building and closes the info panel.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/types/BuildingType.h"

namespace vexa {

class Building;
class BuildingAction;

class UIInfoPanelButton : public engine::Component {
public:
    static constexpr float kRevealStay = 0.5f;

    void Init(std::function<void()> onClick, std::function<void()> onHidePanel);
    void OnClick();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    bool lockedShown() const;
    bool progressShown() const;
    bool claimShown() const;
    BuildingType buildingType() const { return _buildingType; }

    static void Reflect(engine::TypeBuilder<UIInfoPanelButton>& t);

private:
    void Refresh();
    void UpdateLevelText();
    void UpdateClaimMark();
    void Subscribe();
    void Unsubscribe();
    void OnActionStateChanged(BuildingAction*) { UpdateClaimMark(); }
    bool IsLocked() const;

    engine::Ref<engine::SceneObject> _locked;
    engine::Ref<engine::SceneObject> _unlocked;
    engine::Ref<engine::SceneObject> _progress;
    engine::Ref<engine::Image> _progressIcon;
    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::SceneObject> _claimIcon;
    BuildingType _buildingType = BuildingType::EvolutionStation;
    std::function<void()> _onClick;
    std::function<void()> _onHidePanel;
    std::vector<engine::Ref<BuildingAction>> _buildingActions;
    engine::Ref<Building> _building;
    engine::Ref<BuildingAction> _actionInProgress;
    bool _initialized = false;
    bool _subscribed = false;
};

}  // namespace vexa
