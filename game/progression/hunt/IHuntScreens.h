// The screens a hunt needs of the interface above: the entrance's offer, the HUD's hunt view and leave bar, the
// result panel and the death pop-up. The interface installs its implementation; without one a hunt still plays, and
// leaving is left to whoever calls LeaveHunt.
#pragma once

#include <map>

#include "engine/core/Math.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/types/HuntType.h"

namespace vexa {

class HuntObjectiveTracker;

class IHuntScreens {
public:
    virtual ~IHuntScreens() = default;
    // The player stands at an entrance of that hunt (at `position`) and left it again.
    virtual void ShowEntrancePopover(HuntType type, engine::Vector3 position) = 0;
    virtual void HideEntrancePopover() = 0;
    // The hunt level is set up: the HUD shows its objectives.
    virtual void OnEnteredHunt(HuntObjectiveTracker& tracker) = 0;
    // The objectives are done: after `delay` seconds of the leave bar the result panel opens.
    virtual void ShowLeaveHuntProgress(float delay, const std::map<CurrencyType, int>& collectedLoot,
                                       bool huntCompleted, bool canStayInHunt) = 0;
    virtual void ShowLeaveScreen(const std::map<CurrencyType, int>& collectedLoot, bool huntCompleted,
                                 bool canStayInHunt) = 0;
    virtual void ShowDeathPopup() = 0;
    // The player is back in the base: the HUD leaves its hunt view.
    virtual void OnExitedHunt() = 0;
};

}  // namespace vexa
