/*
 * Tests one player stat against an authored level and, while attached, turns the shared stat event
 * into notifications for that stat alone.
 */
#include "game/progression/conditions/PlayerStatCondition.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"
#include "game/core/utils/GameUtils.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<PlayerStatCondition> registrar("PlayerStatCondition");
}

// Only the authored stat and level are copied; callbacks and attachment start afresh.
PlayerStatCondition::PlayerStatCondition(const PlayerStatCondition& other)
    : SubscribableCondition(other), _statType(other._statType), _level(other._level) {}

PlayerStatCondition::~PlayerStatCondition() {
    UnsubscribeConditionMetListener();
}

bool PlayerStatCondition::IsConditionMet() const {
    // Reaching the threshold is enough: with _level 5, a value of 5 holds and 4 does not.
    return GameUtils::GetPlayerStatValue(_statType) >= _level;
}

void PlayerStatCondition::SubscribeConditionMetListener() {
    Player::StatChanged.Remove(this, &PlayerStatCondition::OnStatChanged);
    Player::StatChanged.Add(this, &PlayerStatCondition::OnStatChanged);
    _attached = true;
}

void PlayerStatCondition::UnsubscribeConditionMetListener() {
    // Only a rule that attached touches the event: a rule destroyed at exit may outlive it.
    if (!_attached) return;
    Player::StatChanged.Remove(this, &PlayerStatCondition::OnStatChanged);
    _attached = false;
}

void PlayerStatCondition::OnStatChanged(PlayerStat stat) {
    // Changes of other stats are dropped here. The new value is not tested, so a listener has to
    // ask IsConditionMet.
    if (stat == _statType) NotifyChange();
}

void PlayerStatCondition::Reflect(engine::TypeBuilder<PlayerStatCondition>& t) {
    t.Base<SubscribableCondition>()
        .Field("_statType", &PlayerStatCondition::_statType)
        .Field("_level", &PlayerStatCondition::_level);
}

}  // namespace vexa
