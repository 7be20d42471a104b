/*
 * Spawns the camps for a hunt and tracks them until they die. The hunt type gives a main currency
 * and the player's evolution a config; from these SpawnCamps draws spawn points and tiers at
 * random and CreateCamp builds each camp with its special loot. Spawn points are used up as they
 * are drawn, and living camps and their death subscriptions sit in two lists that share indices.
 */
#include "game/progression/hunt/CampsManager.h"

#include <algorithm>
#include <set>

#include "engine/content/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "framework/utils/Extensions.h"
#include "framework/utils/Random.h"
#include "game/actors/camps/Camp.h"
#include "game/actors/camps/CampSpawnPoint.h"
#include "game/actors/player/Player.h"
#include "game/core/config/CampData.h"
#include "game/core/config/CampSpawnConfig.h"
#include "game/core/config/CampsDatabase.h"
#include "game/core/config/GameResources.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/remote/Remote.h"
#include "game/core/services/The.h"
#include "game/progression/hunt/HuntManager.h"

namespace vexa {

void CampsManager::SpawnCamps(HuntType type) {
    GameResources* resources = The::TryResources();
    CampsDatabase* database = resources != nullptr ? resources->CampsDatabase() : nullptr;
    CampSpawnConfig* config = database != nullptr ? database->GetCampConfigByEvo(Player::EvolutionIndex()) : nullptr;
    ILevelServices* level = The::TryLevelServices();
    const HuntManager* hunts = level != nullptr ? level->HuntManager() : nullptr;
    // Meat is the fallback without a hunt manager; SpecialLootFor gives no extra loot for it.
    SpawnCamps(config, hunts != nullptr ? hunts->GetMainCurrencyForHuntType(type) : CurrencyType::Meat);
}

void CampsManager::SpawnCamps(CampSpawnConfig* config, CurrencyType mainLoot) {
    if (config == nullptr) return;
    // A negative count becomes 0, which also keeps the clamp below valid, as its upper bound must
    // not be under its lower one.
    const int count = std::max(config->CampsToSpawn(), 0);
    const std::vector<engine::Ref<CampSpawnPoint>> points = TakeCampSpawnPoints(_spawnPointLayers, count);

    std::vector<int> positions;
    for (int i = 0; i < count; ++i)
        positions.push_back(i);
    positions = Extensions::Shuffle(positions);
    const int mutagenCamps = std::clamp(config->MutagenCamps(), 0, count);
    // The first entries of the shuffled slots become the mutagen camps. With 5 camps, 2 of them
    // mutagen, and a shuffle of 3, 0, 4, 1, 2, slots 3 and 0 are chosen.
    const std::set<int> mutagenPositions(positions.begin(), positions.begin() + mutagenCamps);

    std::vector<CampTier> tiers = config->AvailableCamps();
    const std::size_t available = tiers.size();
    // Stops at the shorter of tiers and points: 4 tiers and 3 points make at most 3 camps.
    for (std::size_t i = 0; i < available && i < points.size(); ++i) {
        const auto pick = static_cast<std::size_t>(Random::RangeInt64(0, static_cast<std::int64_t>(tiers.size())));
        const CampTier tier = tiers[pick];
        // Drawn without replacement, so each entry of the available list is used at most once per
        // call.
        tiers.erase(tiers.begin() + static_cast<std::ptrdiff_t>(pick));
        CampSpawnPoint* point = points[i].Get();
        if (point == nullptr) continue;
        CreateCamp(tier, *point, SpecialLootFor(mainLoot, mutagenPositions.contains(static_cast<int>(i))));
    }
}

// Chips and seeds go to every camp of their hunt, in the amount set remotely, and an amount below
// 1 gives none. Mutagen goes only to the chosen slots, one each.
std::vector<Loot> CampsManager::SpecialLootFor(CurrencyType mainLoot, bool mutagenCamp) {
    switch (mainLoot) {
        case CurrencyType::ChipEmpty: {
            const int chips = Remote::CircuitDropPerCamp();
            if (chips < 1) return {};
            return {Loot(CurrencyType::ChipEmpty, chips)};
        }
        case CurrencyType::Seeds: {
            const int seeds = Remote::SeedDropPerCamp();
            if (seeds < 1) return {};
            return {Loot(CurrencyType::Seeds, seeds)};
        }
        case CurrencyType::Mutagen:
            if (!mutagenCamp) return {};
            return {Loot(CurrencyType::Mutagen, 1)};
        default:
            return {};
    }
}

// Takes turns between layers to spread the camps: with 3 layers and a count of 5, the order is 0,
// 1, 2, 0, 1. The layers are changed in place, so a later spawn can't pick the same point again.
std::vector<engine::Ref<CampSpawnPoint>> CampsManager::TakeCampSpawnPoints(std::vector<CampSpawnPointLayer>& layers,
                                                                           int count) {
    std::vector<engine::Ref<CampSpawnPoint>> taken;
    if (layers.empty()) return taken;
    for (int i = 0; i < count; ++i) {
        std::vector<engine::Ref<CampSpawnPoint>>& points =
            layers[static_cast<std::size_t>(i) % layers.size()].spawnPoints;
        // An empty layer loses its turn rather than passing it on, so fewer than count points may
        // come back.
        if (points.empty()) continue;
        const auto pick = static_cast<std::size_t>(Random::RangeInt64(0, static_cast<std::int64_t>(points.size())));
        taken.push_back(points[pick]);
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return taken;
}

// Picks a random variant of the tier's camp; a tier without data or variants makes nothing.
void CampsManager::CreateCamp(CampTier tier, CampSpawnPoint& spawnPoint, std::vector<Loot> loot) {
    const auto found = _campMap.find(tier);
    const CampData* data = found != _campMap.end() ? found->second.Get() : nullptr;
    if (data == nullptr || data->Variants().empty()) return;
    const engine::Template* variant = Extensions::PickRandom(data->Variants()).Get();
    if (variant == nullptr) return;
    engine::SceneObject* made = engine::Instantiate(*variant, &transform());
    Camp* camp = made != nullptr ? made->GetComponent<Camp>() : nullptr;
    if (camp == nullptr) {
        // An instance without a Camp component can't be tracked, so it is removed again.
        if (made != nullptr) engine::Object::Destroy(made);
        return;
    }
    made->transform().SetPositionAndRotation(spawnPoint.transform().position(), spawnPoint.transform().rotation());
    camp->Init(*data, &spawnPoint, std::move(loot));
    // The camp and its subscription are added together, because OnCampDied erases both by one
    // index.
    _camps.emplace_back(camp);
    _campDeaths.push_back(camp->Died.Subscribe([this](Target& died) { OnCampDied(died); }));
}

// Dropping the entry also ends its death subscription; the first match is enough, as each camp is
// added once.
void CampsManager::OnCampDied(Target& camp) {
    for (std::size_t i = 0; i < _camps.size(); ++i) {
        if (_camps[i].Get() != &camp) continue;
        _camps.erase(_camps.begin() + static_cast<std::ptrdiff_t>(i));
        _campDeaths.erase(_campDeaths.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void CampsManager::OnDestroy() {
    // The death handlers capture this, so they are released with the manager.
    _campDeaths.clear();
}

void CampsManager::CampSpawnPointLayer::Reflect(engine::TypeBuilder<CampSpawnPointLayer>& t) {
    t.Field("spawnPoints", &CampSpawnPointLayer::spawnPoints);
}

void CampsManager::Reflect(engine::TypeBuilder<CampsManager>& t) {
    t.Field("_spawnPointLayers", &CampsManager::_spawnPointLayers).Field("_campMap", &CampsManager::_campMap);
}

namespace {
const engine::TypeRegistrar<CampsManager::CampSpawnPointLayer> layerRegistrar("CampsManager.CampSpawnPointLayer");
const engine::TypeRegistrar<CampsManager> registrar("CampsManager");
}  // namespace

}  // namespace vexa
