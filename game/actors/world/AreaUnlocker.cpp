/*
 * Unlocks an authored area when the player's collider enters, finding the area manager through the
 * scene that owns this object. The owner is worked out anew on each entry and mapped to a scene
 * root, and any missing link on the way leaves the area as it was.
 */
#include "game/actors/world/AreaUnlocker.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/Player.h"
#include "game/core/areas/Area.h"
#include "game/core/areas/AreaManager.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/level/RaidScene.h"
#include "game/core/level/VexaBaseScene.h"
#include "game/core/services/The.h"
#include "game/core/utils/GameUtils.h"

namespace vexa {
namespace {

// Null covers both no level and an owner that has no scene, so callers need a single check.
VexaScene* SceneRoot(vexa::ObjectOwner owner) {
    ILevelServices* level = The::TryLevelServices();
    if (level == nullptr) return nullptr;
    switch (owner) {
        case ObjectOwner::Base:
            return level->VexaBaseScene();
        case ObjectOwner::Raid:
            return level->RaidScene();
        case ObjectOwner::Invalid:
            break;
    }
    return nullptr;
}

}  // namespace

vexa::ObjectOwner AreaUnlocker::ObjectOwner() const {
    return GameUtils::GetObjectOwner(sceneObject());
}

void AreaUnlocker::OnTriggerEnter(engine::Collider& other) {
    // The layer comparison turns away other colliders before the scene and component lookups; the
    // player check further down is still needed, since other objects may share the layer.
    if (other.sceneObject().layer() != PlayerLayer) return;
    VexaScene* root = SceneRoot(ObjectOwner());
    if (root == nullptr || other.GetComponent<Player>() == nullptr) return;
    AreaManager* areas = root->AreaManager();
    Area* area = _area.Get();
    if (areas != nullptr && area != nullptr) areas->UnlockArea(*area);
}

void AreaUnlocker::Reflect(engine::TypeBuilder<AreaUnlocker>& t) {
    t.Field("_area", &AreaUnlocker::_area);
}

namespace {
const engine::TypeRegistrar<AreaUnlocker> registrar("AreaUnlocker");
}

}  // namespace vexa
