/*
 * Makes a quest place findable by id and reports the player's arrival. On waking it hands itself
 * to the world object registry, if there is one; on entry it sets its flag and raises a static
 * event carrying only the id, so listeners need no reference to the point.
 */
#include "game/core/world/PointOfInterest.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/world/WorldObjectRegistry.h"

namespace vexa {

engine::Event<PointOfInterestId> PointOfInterest::PointOfInterestEntered;

void PointOfInterest::Awake() {
    if (WorldObjectRegistry* r = WorldObjectRegistry::Instance()) {
        r->RegisterPointOfInterest(_id, this);
    } else {
        engine::Log::Warning("A point of interest was created without a world object registry in the game scene.",
                             this);
    }
}

void PointOfInterest::PlayerEntered() {
    // The flag is set before the event is raised, so a listener that asks PlayerInTrigger already
    // gets true.
    _playerInTrigger = true;
    PointOfInterestEntered.Raise(_id);
}

void PointOfInterest::Reflect(engine::TypeBuilder<PointOfInterest>& t) {
    t.Field("_id", &PointOfInterest::_id)
        .Field("_onStart", &PointOfInterest::_onStart)
        .Field("_beforeReveal", &PointOfInterest::_beforeReveal)
        .Field("_onReveal", &PointOfInterest::_onReveal)
        .Field("_onComplete", &PointOfInterest::_onComplete);
    t.Method("OnStart", &PointOfInterest::OnStart)
        .Method("OnBeforeReveal", &PointOfInterest::OnBeforeReveal)
        .Method("OnReveal", &PointOfInterest::OnReveal)
        .Method("OnComplete", &PointOfInterest::OnComplete);
}

namespace {
const engine::TypeRegistrar<PointOfInterest> registrar("PointOfInterest");
}

}  // namespace vexa
