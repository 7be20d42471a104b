// The interface's side of a hunt, on the interface manager's object: opens the entrance offer, the result panel and
// the death pop-up when the hunt manager asks, and counts the leave delay down to the result panel.
#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/tween/Tween.h"
#include "game/progression/hunt/IHuntScreens.h"

namespace vexa {

class UIHuntObjectiveDisplay;

class UIHuntScreens : public engine::Component, public IHuntScreens {
public:
    void OnEnable() override;
    void OnDisable() override;

    void ShowEntrancePopover(HuntType type, engine::Vector3 position) override;
    void HideEntrancePopover() override;
    void OnEnteredHunt(HuntObjectiveTracker& tracker) override;
    void ShowLeaveHuntProgress(float delay, const std::map<CurrencyType, int>& collectedLoot, bool huntCompleted,
                               bool canStayInHunt) override;
    void ShowLeaveScreen(const std::map<CurrencyType, int>& collectedLoot, bool huntCompleted,
                         bool canStayInHunt) override;
    void ShowDeathPopup() override;
    void OnExitedHunt() override;

    bool leaveCountdownRunning() const { return _leaveDelay.IsActive(); }

    static void Reflect(engine::TypeBuilder<UIHuntScreens>& t);

private:
    // The HUD's hunt objective rows; null while the HUD is not made.
    static UIHuntObjectiveDisplay* ObjectiveDisplay();

    engine::Tween _leaveDelay;
};

}  // namespace vexa
