/*
 * Answers where a minion should go, taking the first rule that applies: its own position when
 * dead, the installed source's answer, the player's position while the squad follows him, and
 * otherwise the place where it already stands. The source is one static function shared by all
 * modules, so setting or clearing it changes the answer for every minion at once.
 */
#include "game/actors/minions/MinionLocationFinderModule.h"

#include <utility>

#include "engine/core/ProcessState.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/player/Player.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/level/MinionEvents.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {
const engine::ProcessReset reset{[] { MinionLocationFinderModule::SetMoveLocationSource(nullptr); }};
}

MinionLocationFinderModule::MoveLocationSource MinionLocationFinderModule::_moveLocationSource;

void MinionLocationFinderModule::SetMoveLocationSource(MoveLocationSource source) {
    _moveLocationSource = std::move(source);
}

bool MinionLocationFinderModule::IsFollowingPlayer() {
    return MinionEvents::IsFollowingPlayer();
}

engine::Vector3 MinionLocationFinderModule::GetLocation() {
    AIAgent* owner = agent();
    if (owner == nullptr) return transform().position();
    const engine::Vector3 here = owner->transform().position();
    // Tested before the source, which is given only a type and a position and so cannot tell that
    // this minion is dead.
    if (!owner->IsAlive()) return here;
    // A source that is set decides alone: its result is returned as it is and the follow check
    // below is not reached.
    if (_moveLocationSource) return _moveLocationSource(owner->AgentType(), here);
    // Without a squad manager a following minion still goes to the player; otherwise it has nowhere else to be.
    if (IsFollowingPlayer()) {
        ILevelServices* level = The::TryLevelServices();
        if (vexa::Player* player = level != nullptr ? level->Player() : nullptr) return player->transform().position();
    }
    return here;
}

void MinionLocationFinderModule::Reflect(engine::TypeBuilder<MinionLocationFinderModule>& t) {
    t.Base<LocationFinderModule>();
}

namespace {
const engine::TypeRegistrar<MinionLocationFinderModule> registrar("MinionLocationFinderModule");
}

}  // namespace vexa
