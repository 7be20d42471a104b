/*
 * Picks a spawn transform by scanning the listed points on each call and keeping the claimed one
 * with the highest quest index. Nothing is cached, so a quest claimed between two calls can change
 * the answer. Without a winner the choice falls through a row of defaults that ends at this
 * object's own transform.
 */
#include "game/core/level/PlayerSpawnPointProvider.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/QuestsDatabase.h"
#include "game/core/save/QuestSave.h"
#include "game/core/services/The.h"

namespace vexa {

engine::Transform* PlayerSpawnPointProvider::GetSpawnPoint() const {
    const QuestSave* quests = Save::Instance().GetData<QuestSave>();
    const GameResources* resources = The::TryResources();
    const QuestsDatabase* chain = resources != nullptr ? resources->QuestsDatabase() : nullptr;
    const PlayerSpawnPoint* best = nullptr;
    // Starting at 0 with a strict comparison keeps out index 0 and any negative index. Claimed
    // points at 0, 2, 5 and 5 raise this to 2 and then to 5, and the second 5 does not replace the
    // first.
    int bestIndex = 0;
    for (const engine::Ref<PlayerSpawnPoint>& ref : _spawnPoints) {
        const PlayerSpawnPoint* point = ref.Get();
        if (point == nullptr) {
            engine::Log::ErrorOnce("PlayerSpawnPointProvider.Empty." + sceneObject().name(),
                                   "PlayerSpawnPointProvider " + sceneObject().name() +
                                       " lists a spawn point that is missing; it is passed over.",
                                   this);
            continue;
        }
        // Without a quest save or a quest chain no point can qualify, so the default point is
        // used.
        if (quests == nullptr || chain == nullptr || !quests->IsQuestClaimed(point->RequiredQuestId())) continue;
        const int index = chain->GetQuestIndexById(point->RequiredQuestId());
        if (bestIndex < index) {
            best = point;
            bestIndex = index;
        }
    }
    return best != nullptr ? &best->transform() : DefaultSpawnPoint();
}

engine::Transform* PlayerSpawnPointProvider::DefaultSpawnPoint() const {
    // A reference that reads null, whether unset or destroyed, just moves on to the next choice.
    if (engine::Transform* point = _defaultSpawnPoint.Get()) return point;
    if (SpawnPoint* point = _spawnPoint.Get()) return &point->transform();
    return &transform();
}

void PlayerSpawnPointProvider::Reflect(engine::TypeBuilder<PlayerSpawnPointProvider>& t) {
    t.Field("_spawnPoints", &PlayerSpawnPointProvider::_spawnPoints)
        .Field("_defaultSpawnPoint", &PlayerSpawnPointProvider::_defaultSpawnPoint)
        .Field("_spawnPoint", &PlayerSpawnPointProvider::_spawnPoint);
}

namespace {
const engine::TypeRegistrar<PlayerSpawnPointProvider> registrar("PlayerSpawnPointProvider");
}

}  // namespace vexa
