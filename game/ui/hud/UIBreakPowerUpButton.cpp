/*
 * Switches the button between two looks: active, with the countdown shown and the animations off,
 * and idle, with the ad icon shown and the animations on. Init sets the active look, and the
 * manager's end event leads to the idle one. While the power-up runs, Update rewrites the
 * remaining time on each frame.
 */
#include "game/ui/hud/UIBreakPowerUpButton.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/anim/FromToRotate.h"
#include "framework/anim/FromToScale.h"
#include "game/progression/powerups/PowerUpManager.h"
#include "game/ui/topup/AdFetcher.h"

namespace vexa {

void UIBreakPowerUpButton::Init() {
    // Each widget is optional: a missing reference skips its own step and leaves the rest of the
    // setup to run.
    if (AdFetcher* fetcher = _adFetcher.Get()) fetcher->Init(AdId);
    if (engine::Text* value = _breakPowerUpValue.Get())
        value->SetText("x" + std::to_string(PowerUpManager::GetPowerUpMultiplier(PowerUpType::BreakPowerUp)));
    // Read once here, so the free label keeps this state until Init runs again.
    _isFirstTimePowerUp = PowerUpManager::IsFirstTimePowerUp(PowerUpType::BreakPowerUp);
    if (engine::Text* free = _freeText.Get()) free->sceneObject().SetActive(_isFirstTimePowerUp);
    ShowActiveLook();
}

// The counterpart of DeactivatePowerUp: the ad icon and the timer are switched in opposite
// directions, so a widget added to one look needs its reverse in the other.
void UIBreakPowerUpButton::ShowActiveLook() {
    ToggleButtonAnimations(false);
    if (engine::SceneObject* ad = _adsIcon.Get()) ad->SetActive(false);
    if (engine::SceneObject* timer = _refreshTimerParent.Get()) timer->SetActive(true);
}

void UIBreakPowerUpButton::DeactivatePowerUp(PowerUpType type) {
    // The end event is shared by the power-up types, so the others are filtered out here.
    if (type != PowerUpType::BreakPowerUp) return;
    ToggleButtonAnimations(true);
    if (engine::SceneObject* timer = _refreshTimerParent.Get()) timer->SetActive(false);
    if (engine::SceneObject* ad = _adsIcon.Get()) ad->SetActive(true);
}

// Listens only while enabled; OnDisable removes the same object and method pair, so switching the
// button off and on does not stack up handlers.
void UIBreakPowerUpButton::OnEnable() {
    PowerUpManager::OnPowerUpEnd.Add(this, &UIBreakPowerUpButton::DeactivatePowerUp);
}

void UIBreakPowerUpButton::OnDisable() {
    PowerUpManager::OnPowerUpEnd.Remove(this, &UIBreakPowerUpButton::DeactivatePowerUp);
}

void UIBreakPowerUpButton::Update() {
    // Once the power-up is over the text keeps its last value; DeactivatePowerUp hides it with the
    // timer's parent.
    if (!PowerUpManager::IsPowerUpActive(PowerUpType::BreakPowerUp)) return;
    if (engine::Text* timer = _refreshTimeText.Get())
        timer->SetText(PowerUpManager::GetPowerUpTime(PowerUpType::BreakPowerUp));
}

void UIBreakPowerUpButton::ToggleButtonAnimations(bool value) {
    // Records the requested state even when no animation is assigned, so animationsOn still
    // answers.
    _animationsOn = value;
    // The animations differ in type, so they are gathered as base components and switched in one
    // loop. Unassigned ones are null and skipped.
    engine::Component* animations[] = {
        _clickAnimation.Get(),      _fullScaleAnimation.Get(),        _glowScaleAnimation.Get(),
        _lightScaleAnimation.Get(), _electricityScaleAnimation.Get(), _canRotateAnimation.Get()};
    for (engine::Component* animation : animations)
        if (animation != nullptr) animation->SetEnabled(value);
}

void UIBreakPowerUpButton::Reflect(engine::TypeBuilder<UIBreakPowerUpButton>& t) {
    // The two flags are left out because they are set at run time.
    t.Field("_refreshTimerParent", &UIBreakPowerUpButton::_refreshTimerParent)
        .Field("_adsIcon", &UIBreakPowerUpButton::_adsIcon)
        .Field("_refreshTimeText", &UIBreakPowerUpButton::_refreshTimeText)
        .Field("_freeText", &UIBreakPowerUpButton::_freeText)
        .Field("_breakPowerUpValue", &UIBreakPowerUpButton::_breakPowerUpValue)
        .Field("_clickAnimation", &UIBreakPowerUpButton::_clickAnimation)
        .Field("_fullScaleAnimation", &UIBreakPowerUpButton::_fullScaleAnimation)
        .Field("_glowScaleAnimation", &UIBreakPowerUpButton::_glowScaleAnimation)
        .Field("_lightScaleAnimation", &UIBreakPowerUpButton::_lightScaleAnimation)
        .Field("_electricityScaleAnimation", &UIBreakPowerUpButton::_electricityScaleAnimation)
        .Field("_canRotateAnimation", &UIBreakPowerUpButton::_canRotateAnimation)
        .Field("_adFetcher", &UIBreakPowerUpButton::_adFetcher)
        .Method("OnButtonClicked", &UIBreakPowerUpButton::OnButtonClicked);
}

namespace {
const engine::TypeRegistrar<UIBreakPowerUpButton> registrar("UIBreakPowerUpButton");
}

}  // namespace vexa
