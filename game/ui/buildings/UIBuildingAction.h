// `UIBuildingAction`: the screen widget of one building action, floating over its building. It opens while the
// player stands in the action's trigger and mirrors the action's state with one content group each: the requirement
// cells, start button and shortcuts for missing resources; the timer with its skip; the claim; and the claim result
// for a few seconds after claiming. The upgrade widgets derive from it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/loot/Loot.h"
#include "game/progression/buildings/BuildingAction.h"
#include "game/progression/buildings/IBuildingActionUI.h"
#include "game/ui/buildings/UIRequirementCell.h"

namespace engine {
class Template;
}

namespace vexa {

class UIBuildingAction : public engine::Component, public IBuildingActionUI {
public:
    static constexpr const char* ResourceAdButtonTextFormat = "GET +{0}";
    static constexpr float kAnimDuration = 0.3f;
    static constexpr float kContentAppearDelay = 0.05f;
    // The claim result grows for kAnimDuration, stays this long, then shrinks for kAnimDuration.
    static constexpr float kClaimResultHold = 2.7f;
    static constexpr const char* kAdRewardSource = "ad_extra_resource";
    static constexpr const char* kAdNotReadyText = "Ad is not ready";
    static constexpr float kAdNotReadyDistance = 60.0f;
    static constexpr float kAdNotReadyDuration = 1.0f;
    static constexpr int kMaxFlyingIcons = 50;

    // Raised with the missing amounts, in the order the requirement names them, when the gem shortcut opens the
    // resource top-up pop-up for them.
    static engine::Event<std::vector<Loot>> TopUpResourcesRequested;

    void OnEnable() override;
    void OnDisable() override;
    virtual void Setup() {}
    virtual void OnStartTimer();
    virtual void ShowClaimResult();
    virtual void SetState(BuildingAction::State state);
    virtual void UpdateCurrentState();
    virtual void RefreshCells();

    // From the action when it has made the widget: it starts hidden.
    void Init(BuildingAction& action) override;
    void ToggleInUse(bool value, bool playSound, bool instant);
    void RefreshState();
    BuildingAction::State State() const { return _state; }

    // The buttons' handlers, bound in the template.
    void OnClaim();
    void OnOpenTopUPPopup();
    void OnWatchResourcesAd();
    void OnInstantSkip();

    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    BuildingAction* Action() const { return action.Get(); }
    bool inUse() const { return _inUse; }
    const Loot& resourceAdReward() const { return _resourceAdReward; }
    const std::string& resourceAdPlacement() const { return _resourceAdPlacement; }
    const SpriteRef& resourceAdIconName() const { return _resourceAdIconName; }
    const std::vector<engine::Ref<UIRequirementCell>>& Cells() const { return cells; }

    static void Reflect(engine::TypeBuilder<UIBuildingAction>& t);

protected:
    // A label the template may leave out.
    static void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text);

    engine::Ref<engine::Template> _requirementCellTemplate;
    engine::Ref<engine::SceneObject> _cellHolder;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::SceneObject> _content;
    engine::Ref<engine::SceneObject> _stateDefault;
    engine::Ref<engine::SceneObject> _stateProgress;
    engine::Ref<engine::SceneObject> _stateClaim;
    engine::Ref<engine::SceneObject> _stateFinal;
    engine::Ref<engine::SceneObject> _startTimerButton;
    engine::Ref<engine::SceneObject> _getResourcesGemsButton;
    engine::Ref<engine::SceneObject> _getResourcesAdButton;
    engine::Ref<engine::Text> _resourceAdButtonText;
    engine::Ref<engine::Image> _resourceAdButtonIcon;
    engine::Ref<engine::SceneObject> _buttonHolderProgress;
    engine::Ref<engine::SceneObject> _buttonHolderClaim;
    engine::Ref<engine::SceneObject> _instantSkipButton;
    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::Image> _progressFill;
    engine::Ref<engine::SceneObject> _claimButton;

    engine::Ref<BuildingAction> action;
    std::vector<engine::Ref<UIRequirementCell>> cells;

private:
    void CheckStartButton();
    void CheckShortcuts();
    void CheckInstantSkip();
    // Currencies of the current requirement in the order they first appear.
    std::vector<CurrencyType> RequirementCurrencies() const;
    static bool IsObtainable(CurrencyType type);
    bool AnyPaymentInFlight() const;
    // The part that opens and closes with the player: the button row of a running or finished action, else all.
    engine::SceneObject* AnimationTarget() const;
    engine::SceneObject* ButtonHolder(BuildingAction::State state) const;
    void PlayShowHide(engine::SceneObject& target, bool show);
    static void Appear(engine::SceneObject& target, float delay = 0.0f);
    // Shows or hides; a newly shown object plays the appear animation.
    static void SetShown(engine::SceneObject* target, bool shown);
    void FlyAdReward(const Loot& reward);
    void OnCurrencyModified(CurrencyType type, int delta);

    engine::Tween _animTween;
    engine::Sequence _claimDelayTween;
    BuildingAction::State _state = BuildingAction::State::Inactive;
    Loot _resourceAdReward;
    std::string _resourceAdPlacement;
    SpriteRef _resourceAdIconName;
    bool _inUse = false;
    bool _initialized = false;
    engine::Subscription _stateChanged;
    engine::Subscription _inUseToggled;
    engine::Subscription _currencyModified;
};

}  // namespace vexa
