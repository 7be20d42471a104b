// `MinionLocationFinderModule`: sends a minion where the squad wants it: the player while the squad follows him,
// else its type's spot in the base; a dead minion stays where it fell.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "game/actors/agents/LocationFinderModule.h"
#include "game/core/types/AgentType.h"

namespace vexa {

class MinionLocationFinderModule : public LocationFinderModule {
public:
    // Where the squad sends a minion of a type; the squad manager above this layer sets it while it lives.
    using MoveLocationSource = std::function<engine::Vector3(AgentType type, engine::Vector3 fallback)>;
    static void SetMoveLocationSource(MoveLocationSource source);

    engine::Vector3 GetLocation() override;
    static bool IsFollowingPlayer();

    static void Reflect(engine::TypeBuilder<MinionLocationFinderModule>& t);

private:
    static MoveLocationSource _moveLocationSource;
};

}  // namespace vexa
