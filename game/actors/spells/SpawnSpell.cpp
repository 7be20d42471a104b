/*
 * Creates one agent for each usable entry of a template list, at a random ring point accepted by a
 * raycast. `Init` commits in the same call. Entries are handled one by one, so a bad template or a
 * failed search costs that agent and the rest still appear. The authored template supplies the
 * agent type, and `TemplateToMake` picks the template that is really instantiated.
 */
#include "game/actors/spells/SpawnSpell.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/Reflect.h"
#include "framework/utils/Utils.h"
#include "game/actors/agents/AIAgent.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/UnitsDatabase.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {

// The units database's template of the kind, so the spawned agent is the game's current one; the authored template
// itself when the database has none, so a wave is not lost to a missing entry.
const engine::Template* TemplateToMake(const engine::Template& authored, AgentType type) {
    // Each lookup passes a null on to the next, so missing resources or a missing database end in
    // the authored template just as a missing entry does.
    GameResources* resources = The::TryResources();
    UnitsDatabase* units = resources != nullptr ? resources->UnitsDatabase() : nullptr;
    const engine::Template* listed = units != nullptr ? units->GetAgent(type) : nullptr;
    return listed != nullptr ? listed : &authored;
}

}  // namespace

void SpawnSpell::Init(const IAttackInfoProvider& attack, engine::LayerMask layers) {
    Spell::Init(attack, layers);
    CommitSpell();
}

void SpawnSpell::CommitSpell() {
    const engine::Vector3 origin = transform().position();
    engine::Transform* caster = Caster();
    // The caster may be gone by now; the spell's own position then stands in and the agents get no
    // parent, but the wave is still made.
    const engine::Vector3 casterPosition = caster != nullptr ? caster->position() : origin;
    engine::Transform* parent = caster != nullptr ? caster->parent() : nullptr;
    for (const engine::Ref<engine::Template>& ref : _agentsToSpawn) {
        const engine::Template* authored = ref.Get();
        engine::SceneObject* root = authored != nullptr ? authored->root() : nullptr;
        // The component is read from the template's root, so the type is known before anything is
        // instantiated.
        const AIAgent* agent = root != nullptr ? root->GetComponent<AIAgent>() : nullptr;
        if (agent == nullptr) {
            engine::Log::ErrorOnce("SpawnSpell.NoAgent." + sceneObject().name(),
                                   "Spawn spell " + sceneObject().name() +
                                       " lists a template without an agent in _agentsToSpawn; it is skipped.",
                                   this);
            continue;
        }
        // An optional tells a failed search apart from a found point that happens to be the world
        // origin.
        std::optional<engine::Vector3> found;
        // Stops at the first accepted point or after 30 draws, so a cramped place cannot hold up
        // the frame without end.
        for (int attempt = 0; attempt < MaxAttempts && !found; ++attempt) {
            const engine::Vector3 point =
                origin + Utils::RandomPointInAnnulusVector3(_closestDistance, _furthestDistance);
            const engine::Vector3 direction = engine::math::Normalized(point - casterPosition);
            engine::RaycastHit hit;
            if (!engine::Physics::Raycast(origin, direction, hit, glm::distance(origin, point))) found = point;
        }
        // After 30 rejected draws the agent is left out, without a message, rather than put at a
        // rejected point.
        if (!found) continue;
        // The quaternion is the identity, with w first, so agents start unrotated whichever way
        // the caster faces. Passing the caster's parent makes them its siblings, so they do not
        // move along with it.
        AIAgent::Create(*TemplateToMake(*authored, agent->AgentType()), *found,
                        engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), parent);
    }
}

void SpawnSpell::Reflect(engine::TypeBuilder<SpawnSpell>& t) {
    t.Base<Spell>()
        .Field("_agentsToSpawn", &SpawnSpell::_agentsToSpawn)
        .Field("_closestDistance", &SpawnSpell::_closestDistance)
        .Field("_furthestDistance", &SpawnSpell::_furthestDistance);
}

namespace {
const engine::TypeRegistrar<SpawnSpell> registrar("SpawnSpell");
}

}  // namespace vexa
