/*
 * Shows the player's squad power as a plain number and rewrites it whenever
 * Player::SquadPowerChanged fires. Enabling decides first whether the counter may be shown at all,
 * and only then subscribes and draws.
 */
#include "game/ui/hud/UISquadPowerDisplay.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/Player.h"
#include "game/core/remote/Remote.h"

namespace vexa {

void UISquadPowerDisplay::OnEnable() {
    // Leaves before subscribing, so a counter that is switched off holds no handler and OnDisable
    // has nothing to remove. With _canBeDisabledInConfig false the remote setting is not
    // consulted.
    if (_canBeDisabledInConfig && !Remote::ShowSquadPowerDisplay()) {
        sceneObject().SetActive(false);
        return;
    }
    if (!_subscribed) Player::SquadPowerChanged.Add(this, &UISquadPowerDisplay::Refresh);
    _subscribed = true;
    // Catches up with changes that happened while the counter was disabled.
    Refresh();
}

void UISquadPowerDisplay::OnDisable() {
    if (_subscribed) Player::SquadPowerChanged.Remove(this, &UISquadPowerDisplay::Refresh);
    _subscribed = false;
}

void UISquadPowerDisplay::Refresh() {
    if (engine::Text* label = _valueLabel.Get()) label->SetText(std::to_string(Player::SquadPower()));
}

void UISquadPowerDisplay::Reflect(engine::TypeBuilder<UISquadPowerDisplay>& t) {
    t.Field("_valueLabel", &UISquadPowerDisplay::_valueLabel)
        .Field("_canBeDisabledInConfig", &UISquadPowerDisplay::_canBeDisabledInConfig);
}

namespace {
const engine::TypeRegistrar<UISquadPowerDisplay> registrar("UISquadPowerDisplay");
}

}  // namespace vexa
