// `UIBoostActionTimePopup`: shortens a running building action from the HUD: the time left and either a rewarded ad
// that takes a fixed boost off or, when gem skipping is on, the way to the skip pop-up. It closes once the timer has
// passed.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Text.h"
#include "framework/ui/Popup.h"

namespace vexa {

class AdFetcher;
class BuildingAction;
class UISkipTimePopup;

class UIBoostActionTimePopup : public Popup {
public:
    static constexpr const char* AdId = "ad_rew_time_boost_ui";

    void Setup(BuildingAction* action);
    void AssignAction(BuildingAction* action) { _action = engine::Ref<BuildingAction>(action); }
    // The ad button, or the skip button when gems skip time.
    void SetSkipTimeButton();

    void OnBoostTime();
    UISkipTimePopup* OnSkipTime();
    void OnCloseClick() { Hide(true); }

    // The skip pop-up's callbacks over a building action: its time, its progress, the ad's boost, a gem skip.
    static void InitSkipPopup(UISkipTimePopup& popup, BuildingAction* action);

    BuildingAction* action() const { return _action.Get(); }
    int skipButtonSetups() const { return _skipButtonSetups; }

    void Update() override;
    static void Reflect(engine::TypeBuilder<UIBoostActionTimePopup>& t);

private:
    void RefreshTexts();

    engine::Ref<engine::Text> _timerText;
    engine::Ref<BuildingAction> _action;
    float _buttonUpdateTimer = 1.0f;
    engine::Ref<engine::SceneObject> _adButton;
    engine::Ref<AdFetcher> _adFetcher;
    engine::Ref<engine::Text> _boostValueText;
    engine::Ref<engine::SceneObject> _skipTimeButton;
    int _skipButtonSetups = 0;
};

}  // namespace vexa
