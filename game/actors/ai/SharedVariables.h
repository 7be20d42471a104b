// The game's typed shared variables: task inputs holding agents, targets, the path follower and the other objects
// the agents' trees pass between tasks. Tree files name their types "SharedAgent", "SharedTarget" and so on; a value
// converts implicitly into a private variable holding it.
#pragma once

#include <vector>

#include "engine/bt/SharedVariable.h"
#include "game/core/types/SpellType.h"

namespace engine {
class Template;
}

namespace vexa {

class AIAgent;
class AgentPathFollower;
class Animation;
class AttackBehaviorComponent;
class AttackData;
class AttackModule;
class LocationFinderModule;
class Player;
class SoundEffect;
class Target;

using SharedAgent = engine::bt::SharedVariable<AIAgent*>;
using SharedAnimation = engine::bt::SharedVariable<Animation*>;
using SharedAttackData = engine::bt::SharedVariable<AttackData*>;
using SharedAttackModule = engine::bt::SharedVariable<AttackModule*>;
using SharedAttackBehaviorComponent = engine::bt::SharedVariable<AttackBehaviorComponent*>;
// Templates of an attack indicator and of a pooled effect.
using SharedAttackIndicator = engine::bt::SharedVariable<engine::Template*>;
using SharedPoolableVFX = engine::bt::SharedVariable<engine::Template*>;
using SharedFindLocationModule = engine::bt::SharedVariable<LocationFinderModule*>;
using SharedFloatArray = engine::bt::SharedVariable<std::vector<float>>;
using SharedPathfinder = engine::bt::SharedVariable<AgentPathFollower*>;
using SharedPlayer = engine::bt::SharedVariable<Player*>;
using SharedSfx = engine::bt::SharedVariable<SoundEffect*>;
using SharedTarget = engine::bt::SharedVariable<Target*>;
// A spell kind, authored as its number.
using SharedSpellType = engine::bt::SharedVariable<SpellType>;

}  // namespace vexa
