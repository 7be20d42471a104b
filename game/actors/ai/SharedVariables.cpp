/*
 * Registers the game's shared-variable types with the behaviour-tree runtime under the names that
 * tree files use. The work is done by the constructor of one file-level constant, so it runs
 * during static initialization without a call from elsewhere.
 */
#include "game/actors/ai/SharedVariables.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/bt/VariableTypes.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/AgentPathFollower.h"
#include "game/actors/agents/LocationFinderModule.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/attacks/AttackBehaviorComponent.h"
#include "game/actors/attacks/AttackData.h"
#include "game/actors/attacks/AttackModule.h"
#include "game/actors/player/Player.h"
#include "game/actors/targets/Target.h"

namespace vexa {
namespace {

// Templates and float lists are the runtime's own "Object" and "FloatList" types.
struct SharedVariableTypes {
    SharedVariableTypes() {
        using engine::bt::VariableTypes;
        VariableTypes::RegisterObjectType<AIAgent>("SharedAgent");
        VariableTypes::RegisterObjectType<Animation>("SharedAnimation");
        VariableTypes::RegisterObjectType<AttackData>("SharedAttackData");
        VariableTypes::RegisterObjectType<AttackModule>("SharedAttackModule");
        VariableTypes::RegisterObjectType<AttackBehaviorComponent>("SharedAttackBehaviorComponent");
        // The one enum here: its variable holds a value, where the others hold object pointers.
        VariableTypes::RegisterEnumType<SpellType>("SharedSpellType");
        // The name follows the alias in the header, not the class; tree files use this string.
        VariableTypes::RegisterObjectType<LocationFinderModule>("SharedFindLocationModule");
        VariableTypes::RegisterObjectType<AgentPathFollower>("SharedPathfinder");
        VariableTypes::RegisterObjectType<Player>("SharedPlayer");
        VariableTypes::RegisterObjectType<SoundEffect>("SharedSfx");
        VariableTypes::RegisterObjectType<Target>("SharedTarget");
    }
};
// C++ leaves the order of such constants across source files open, so another file's static
// initialization cannot count on these names.
const SharedVariableTypes types;

}  // namespace
}  // namespace vexa
