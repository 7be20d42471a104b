// `UIBreakPowerUpButton`: the HUD button of the break power-up, bound to its rewarded placement. The power-up is
// always active, so the button keeps its active look and is never offered.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Text.h"
#include "game/core/types/PowerUpType.h"

namespace vexa {

class AdFetcher;
class FromToRotate;
class FromToScale;

class UIBreakPowerUpButton : public engine::Component {
public:
    static constexpr const char* AdId = "ad_rew_break_boost";

    // Once, by the HUD.
    void Init();
    // Bound to the button: nothing to start while the power-up is active.
    void OnButtonClicked() {}
    void ToggleButtonAnimations(bool value);
    // The idle look again, should the power-up ever end.
    void DeactivatePowerUp(PowerUpType type);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool animationsOn() const { return _animationsOn; }

    static void Reflect(engine::TypeBuilder<UIBreakPowerUpButton>& t);

private:
    void ShowActiveLook();

    engine::Ref<engine::SceneObject> _refreshTimerParent;
    engine::Ref<engine::SceneObject> _adsIcon;
    engine::Ref<engine::Text> _refreshTimeText;
    engine::Ref<engine::Text> _freeText;
    engine::Ref<engine::Text> _breakPowerUpValue;
    // The press animation; any component, switched with the others.
    engine::Ref<engine::Component> _clickAnimation;
    engine::Ref<FromToScale> _fullScaleAnimation;
    engine::Ref<FromToScale> _glowScaleAnimation;
    engine::Ref<FromToScale> _lightScaleAnimation;
    engine::Ref<FromToScale> _electricityScaleAnimation;
    engine::Ref<FromToRotate> _canRotateAnimation;
    engine::Ref<AdFetcher> _adFetcher;
    bool _isFirstTimePowerUp = false;
    bool _animationsOn = true;
};

}  // namespace vexa
