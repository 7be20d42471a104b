#include "game/progression/raids/RaidGate.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/level/RaidScene.h"
#include "game/core/level/VexaBaseScene.h"
#include "game/core/services/The.h"
#include "game/progression/nest/MinionManager.h"

namespace vexa {

bool RaidGate::TryTravel() {
    return Travel(_destination);
}

bool RaidGate::Travel(LocationType destination) {
    ILevelServices* level = The::TryLevelServices();
    if (level == nullptr) return false;
    vexa::Player* player = level->Player();
    if (player == nullptr || !player->IsAlive()) return false;
    // Leaving would throw the attempt away without the death that fails it.
    if (const IRaidEncounter* active = RaidScene::ActiveRaid(); active != nullptr && active->FailOnPlayerDeath())
        return false;
    const VexaScene* scene = nullptr;
    if (destination == LocationType::Raid) {
        scene = level->RaidScene();
    } else {
        scene = level->VexaBaseScene();
    }
    if (scene == nullptr) return false;
    const engine::Vector3 spawn = scene->GetSpawnPoint();
    player->Teleport(spawn, scene->GetSpawnPointForward(), true);
    // A squad that follows him would be left on the other side of the walls, with no way round; one waiting at its
    // spots stays there.
    if (MinionManager::ShouldFollowPlayer()) {
        if (MinionManager* squad = MinionManager::Find()) squad->MoveMinionsToPlayer();
    }
    return true;
}

void RaidGate::OnTriggerEnter(engine::Collider& other) {
    if (other.GetComponent<vexa::Player>() == nullptr) return;
    TryTravel();
}

void RaidGate::Reflect(engine::TypeBuilder<RaidGate>& t) {
    t.Field("_destination", &RaidGate::_destination);
}

namespace {
const engine::TypeRegistrar<RaidGate> registrar("RaidGate");
}

}  // namespace vexa
