/*
 * Turns a break power-up effect on and off through Toggle, which derived effects override. The
 * remote switch, read on enable, decides which pair of events drives it: the player's swings or
 * the power-up's start and end. Both pairs share the same two subscriptions, released on disable.
 */
#include "game/core/vfx/BreakPowerUpEffect.h"

#include "engine/reflect/Reflect.h"
#include "game/core/powerups/PowerUpEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/vfx/BreakActionEvents.h"

namespace vexa {

namespace {
bool BreakPowerUpActive() {
    return PowerUpEvents::IsPowerUpActive(PowerUpType::BreakPowerUp);
}
}  // namespace

BreakActionEvents* BreakPowerUpEffect::BreakAction() const {
    // Casts sideways from the component to its other base; the result is null when the component
    // does not carry the events.
    return dynamic_cast<BreakActionEvents*>(_playerBreakAction.Get());
}

void BreakPowerUpEffect::Start() {
    // Catches a power-up that was already running before the start event was subscribed to.
    if (!Remote::BreakDamageEffectOnlyOnAction() && BreakPowerUpActive()) Toggle(true);
}

void BreakPowerUpEffect::OnEnable() {
    _start.Reset();
    _end.Reset();
    if (Remote::BreakDamageEffectOnlyOnAction()) {
        BreakActionEvents* action = BreakAction();
        if (action == nullptr) return;
        _start = action->OnBreakAction.Subscribe([this] {
            // Asked at each swing, because the power-up may begin or end between swings.
            if (BreakPowerUpActive()) Toggle(true);
        });
        // Switches off without asking about the power-up, which may have run out during the swing.
        _end = action->AfterBreakAction.Subscribe([this] { Toggle(false); });
        return;
    }
    _start = PowerUpEvents::OnPowerUpStart.Subscribe([this](PowerUpType type) {
        if (type == PowerUpType::BreakPowerUp) Toggle(true);
    });
    _end = PowerUpEvents::OnPowerUpEnd.Subscribe([this](PowerUpType type) {
        if (type == PowerUpType::BreakPowerUp) Toggle(false);
    });
}

void BreakPowerUpEffect::OnDisable() {
    _start.Reset();
    _end.Reset();
}

void BreakPowerUpEffect::Reflect(engine::TypeBuilder<BreakPowerUpEffect>& t) {
    t.Field("_playerBreakAction", &BreakPowerUpEffect::_playerBreakAction);
}

namespace {
const engine::TypeRegistrar<BreakPowerUpEffect> registrar("BreakPowerUpEffect");
}

}  // namespace vexa
