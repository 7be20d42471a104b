/*
 * Carries out the hunt manager's screen requests by finding the popover, panel or pop-up through
 * the UI manager at the moment of each call. It registers itself with HuntManager while enabled.
 * The leave path has two steps: ShowLeaveHuntProgress fills the bar and starts a delayed call, and
 * that call opens the result panel through ShowLeaveScreen. The one piece of state is the pending
 * delay, which a new countdown, leaving the hunt or disabling this component cancels.
 */
#include "game/ui/hunt/UIHuntScreens.h"

#include <memory>

#include "engine/reflect/Reflect.h"
#include "engine/tween/Tweens.h"
#include "framework/core/CoreServices.h"
#include "framework/ui/PopupSettings.h"
#include "framework/ui/UIManager.h"
#include "game/core/level/HuntState.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"
#include "game/progression/hunt/HuntManager.h"
#include "game/ui/hunt/UIHuntCompletePanel.h"
#include "game/ui/hunt/UIHuntDeathPopup.h"
#include "game/ui/hunt/UIHuntEntrancePopover.h"
#include "game/ui/hunt/UIHuntObjectiveDisplay.h"
#include "game/ui/panels/UIGameplayPanel.h"

namespace vexa {

void UIHuntScreens::OnEnable() {
    HuntManager::SetScreens(this);
}

void UIHuntScreens::OnDisable() {
    HuntManager::RemoveScreens(this);
    // A countdown left running would try to open the result panel after this component has
    // withdrawn from the manager.
    _leaveDelay.Kill();
}

void UIHuntScreens::ShowEntrancePopover(HuntType type, engine::Vector3 position) {
    UIManager* ui = CoreServices::TryUIManager();
    if (auto* popover = ui != nullptr ? ui->GetPopover<UIHuntEntrancePopover>() : nullptr)
        popover->SetupAndShow(type, position);
}

void UIHuntScreens::HideEntrancePopover() {
    UIManager* ui = CoreServices::TryUIManager();
    if (auto* popover = ui != nullptr ? ui->GetPopover<UIHuntEntrancePopover>() : nullptr) popover->Hide();
}

UIHuntObjectiveDisplay* UIHuntScreens::ObjectiveDisplay() {
    UIManager* ui = CoreServices::TryUIManager();
    UIGameplayPanel* hud = ui != nullptr ? ui->GetPanel<UIGameplayPanel>() : nullptr;
    // The true argument extends the search to inactive objects. OnExitedHunt deactivates the
    // display, so without it the next OnEnteredHunt could not find the display to switch it back
    // on.
    return hud != nullptr ? hud->sceneObject().GetComponentInChildren<UIHuntObjectiveDisplay>(true) : nullptr;
}

void UIHuntScreens::OnEnteredHunt(HuntObjectiveTracker& tracker) {
    UIHuntObjectiveDisplay* display = ObjectiveDisplay();
    if (display == nullptr) return;
    display->sceneObject().SetActive(true);
    display->Setup(tracker);
}

void UIHuntScreens::ShowLeaveHuntProgress(float delay, const std::map<CurrencyType, int>&, bool huntCompleted,
                                          bool canStayInHunt) {
    // A repeated request restarts the wait, so that only the latest call's flags reach the panel
    // and it opens once.
    _leaveDelay.Kill();
    // The bar only shows the wait: the panel opens on the delay below either way.
    if (UIHuntObjectiveDisplay* display = ObjectiveDisplay()) display->SetCompleteProgress(delay, {});
    // The delayed call holds a Ref instead of a bare this, so it can tell whether the component
    // still exists when it fires.
    const engine::Ref<UIHuntScreens> self(this);
    // The panel reads the tally when it opens: loot picked up during the delay belongs to it.
    _leaveDelay = engine::Tweens::DelayedCall(delay, [self, huntCompleted, canStayInHunt] {
        UIHuntScreens* screens = self.Get();
        ILevelServices* level = The::TryLevelServices();
        const HuntManager* hunts = level != nullptr ? level->HuntManager() : nullptr;
        // Conditions are checked when the delay ends, not when it starts: if the hunt is no longer
        // active, or its manager is gone, no panel opens.
        if (screens == nullptr || hunts == nullptr || !HuntState::huntActive) return;
        screens->ShowLeaveScreen(hunts->CollectedLoot(), huntCompleted, canStayInHunt);
    });
}

void UIHuntScreens::ShowLeaveScreen(const std::map<CurrencyType, int>& collectedLoot, bool huntCompleted,
                                    bool canStayInHunt) {
    UIManager* ui = CoreServices::TryUIManager();
    if (ui == nullptr) return;
    // The setup callback carries its own copy of the tally, so it does not depend on the caller's
    // map still existing or staying unchanged when the panel runs it.
    const std::map<CurrencyType, int> loot = collectedLoot;
    ui->ShowPanel<UIHuntCompletePanel>(true, true, [loot, huntCompleted, canStayInHunt](Panel& shown) {
        if (auto* panel = dynamic_cast<UIHuntCompletePanel*>(&shown)) panel->Setup(loot, huntCompleted, canStayInHunt);
    });
}

void UIHuntScreens::ShowDeathPopup() {
    UIManager* ui = CoreServices::TryUIManager();
    if (ui == nullptr) return;
    ui->ShowPopup<UIHuntDeathPopup>(std::make_shared<PopupSettings>(true, false, false, false, true));
}

void UIHuntScreens::OnExitedHunt() {
    // The countdown is cancelled first, so that a hunt already left cannot bring up its result
    // panel. The display is only deactivated, not destroyed, and serves the next hunt.
    _leaveDelay.Kill();
    if (UIHuntObjectiveDisplay* display = ObjectiveDisplay()) display->sceneObject().SetActive(false);
}

void UIHuntScreens::Reflect(engine::TypeBuilder<UIHuntScreens>&) {}

namespace {
const engine::TypeRegistrar<UIHuntScreens> registrar("UIHuntScreens");
}

}  // namespace vexa
