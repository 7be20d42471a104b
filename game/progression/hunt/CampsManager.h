// Places a hunt level's camps when the hunt starts: how many and of which tiers by the player's evolution, where from
// the level's spawn-point layers in turn, and which carry the hunt's main currency. Keeps the living camps.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/config/CampTier.h"
#include "game/core/loot/Loot.h"
#include "game/core/types/HuntType.h"

namespace vexa {

class Camp;
class CampData;
class CampSpawnPoint;
class CampSpawnConfig;
class Target;

class CampsManager : public engine::Component {
public:
    // One group of possible camp places; the layers are drawn from in turn.
    struct CampSpawnPointLayer {
        std::vector<engine::Ref<CampSpawnPoint>> spawnPoints;
        static void Reflect(engine::TypeBuilder<CampSpawnPointLayer>& t);
    };

    // The config is the player's evolution's (null: nothing placed); `mainLoot` decides the camps' special loot.
    void SpawnCamps(HuntType type);
    void SpawnCamps(CampSpawnConfig* config, CurrencyType mainLoot);

    // The living camps in creation order; the hunt's destroy-camps objective holds this very list.
    const std::vector<engine::Ref<Camp>>& ActiveCamps() const { return _camps; }

    // For camp position `index` of the hunt: the circuit and seed hunts' camps all carry chips or seeds (none when
    // the remote amount is below 1), the mutagen hunt's chosen camps one mutagen; everything else none.
    static std::vector<Loot> SpecialLootFor(CurrencyType mainLoot, bool mutagenCamp);
    // Up to `count` points, taken from the layers in turn (layer i modulo their number); an empty layer skips its turn.
    static std::vector<engine::Ref<CampSpawnPoint>> TakeCampSpawnPoints(std::vector<CampSpawnPointLayer>& layers,
                                                                        int count);

    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<CampsManager>& t);

private:
    void CreateCamp(CampTier tier, CampSpawnPoint& spawnPoint, std::vector<Loot> loot);
    void OnCampDied(Target& camp);

    std::vector<engine::Ref<Camp>> _camps;
    std::vector<engine::Subscription> _campDeaths;
    std::vector<CampSpawnPointLayer> _spawnPointLayers;
    std::map<CampTier, engine::Ref<CampData>> _campMap;
};

}  // namespace vexa
