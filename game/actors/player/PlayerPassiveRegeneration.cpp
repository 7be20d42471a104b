/*
 * Stores fractions of a health point frame by frame and pays them out in whole points, because
 * `ModifyHealth` takes an integer. `Init` must bind the player first; without a living player
 * `Update` leaves the store as it is.
 */
#include "game/actors/player/PlayerPassiveRegeneration.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerStats.h"
#include "game/core/types/AgentStatsType.h"

namespace vexa {

namespace {
// A stat of 25 gives 2.5 points a second, so a frame of 0.02 s adds 0.05.
constexpr float kPointsPerStatSecond = 0.1f;
}  // namespace

void PlayerPassiveRegeneration::Init(Player& player) {
    _player = &player;
}

int PlayerPassiveRegeneration::RegenerationValue() const {
    const Player* player = _player.Get();
    const PlayerStats* stats = player != nullptr ? player->Stats() : nullptr;
    return stats != nullptr ? stats->GetValueInt(AgentStatsType::Regeneration, 0) : 0;
}

void PlayerPassiveRegeneration::Update() {
    Player* player = _player.Get();
    if (player == nullptr || !player->IsAlive()) return;
    // The payout comes before this frame's gain. A store of 2.3 heals 2 and carries 0.3 on, so no
    // fraction is lost.
    if (_accumulatedValue > 1.0f) {
        const float whole = std::floor(_accumulatedValue);
        if (player->CurrentHealth() < player->MaxHealth()) player->ModifyHealth(static_cast<int>(whole));
        // At full health the whole points go, so a later wound is not healed at once by a saved-up store.
        _accumulatedValue -= whole;
    }
    _accumulatedValue += engine::Time::deltaTime() * static_cast<float>(RegenerationValue()) * kPointsPerStatSecond;
}

void PlayerPassiveRegeneration::Reflect(engine::TypeBuilder<PlayerPassiveRegeneration>& t) {
    t.Field("_player", &PlayerPassiveRegeneration::_player);
}

namespace {
const engine::TypeRegistrar<PlayerPassiveRegeneration> registrar("PlayerPassiveRegeneration");
}

}  // namespace vexa
