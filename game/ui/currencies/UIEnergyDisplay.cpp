/*
 * Adds a repeating countdown to the plain counter. Refresh decides whether the timer is visible,
 * and UpdateTimer writes its text only while it is.
 */
#include "game/ui/currencies/UIEnergyDisplay.h"

#include <chrono>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/utils/Utils.h"
#include "game/core/energy/EnergyGenerator.h"

namespace vexa {

void UIEnergyDisplay::Init(CurrencyType currency, engine::RectTransform* viewportRect) {
    // The base call sets the type that Refresh then reads from the wallet.
    UICurrencyDisplay::Init(currency, viewportRect);
    Refresh();
    // Cancelling first keeps a single repeating call when Init runs again for the same row.
    CancelInvoke(&UIEnergyDisplay::UpdateTimer);
    InvokeRepeating(&UIEnergyDisplay::UpdateTimer, kTimerDelay, kTimerInterval);
}

void UIEnergyDisplay::Refresh() {
    UICurrencyDisplay::Refresh();
    if (engine::SceneObject* holder = _timerHolder.Get()) holder->SetActive(!EnergyGenerator::IsMaxEnergy());
}

void UIEnergyDisplay::UpdateTimer() {
    engine::SceneObject* holder = _timerHolder.Get();
    engine::Text* label = _timerLabel.Get();
    // At full energy Refresh has switched the holder off, so the tick ends here without asking for
    // the time.
    if (holder == nullptr || label == nullptr || !holder->activeSelf()) return;
    const std::chrono::duration<double> left(static_cast<double>(EnergyGenerator::TimeUntilNextEnergy()));
    label->SetText(Utils::TimespanToString(left, true, 2, false));
}

void UIEnergyDisplay::Reflect(engine::TypeBuilder<UIEnergyDisplay>& t) {
    t.Base<UICurrencyDisplay>()
        .Field("_timerHolder", &UIEnergyDisplay::_timerHolder)
        .Field("_timerLabel", &UIEnergyDisplay::_timerLabel);
}

namespace {
const engine::TypeRegistrar<UIEnergyDisplay> registrar("UIEnergyDisplay");
}

}  // namespace vexa
