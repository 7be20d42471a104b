/*
 * Implements the GameUtils helpers that need the live world or the saved state: quest progress,
 * player stats and their buildings, corpse search, visibility, navigation and idle destinations.
 * They are stateless except for a cached map from quest id to index and a reused buffer of physics
 * hits. Services are looked up on each call, and most helpers answer a missing one with null, 0,
 * false or -1, so callers have to handle those values.
 */
#include <array>
#include <map>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/Pathfinder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/save/Save.h"
#include "framework/utils/Random.h"
#include "game/core/areas/Area.h"
#include "game/core/config/AiPowerCalculator.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/Quest.h"
#include "game/core/config/QuestsDatabase.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/save/QuestSave.h"
#include "game/core/services/The.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/utils/IBuildingProvider.h"
#include "game/core/vfx/Blinker.h"
#include "game/core/world/RandomLocationProvider.h"
#include "game/core/world/SpawnLocationProvider.h"

namespace vexa {

namespace {

// Filled by GetQuestIndexFromId and kept until ResetForTests; a chain swapped in between would
// still be answered with the old indices.
std::map<std::string, int>& QuestMap() {
    static std::map<std::string, int> map;
    return map;
}

// Shared by successive searches to avoid an allocation each time. Only the entries below the count
// returned by the latest search are meaningful; the rest may be left over from an earlier one.
std::array<engine::Collider*, GameUtils::DeadHumanBufferSize>& Hits() {
    static std::array<engine::Collider*, GameUtils::DeadHumanBufferSize> hits{};
    return hits;
}

const engine::ProcessReset reset{[] { GameUtils::ResetForTests(); }};

const QuestsDatabase* CurrentChain() {
    const GameResources* resources = The::TryResources();
    return resources != nullptr ? resources->QuestsDatabase() : nullptr;
}

}  // namespace

void GameUtils::ResetForTests() {
    QuestMap().clear();
}

void GameUtils::TryToBlink(engine::Transform* transform, const BlinkSettings* settings) {
    if (transform == nullptr) return;
    for (Blinker* blinker : transform->sceneObject().GetComponentsInChildren<Blinker>(false))
        blinker->Blink(settings);
}

// In a chain of five quests where only index 3 is claimed, indices 0 to 3 count as completed and
// index 4 does not.
bool GameUtils::IsQuestIndexCompleted(int index) {
    const QuestsDatabase* chain = CurrentChain();
    const QuestSave* claims = Save::Instance().GetData<QuestSave>();
    if (chain == nullptr || claims == nullptr || index < 0) return false;
    const auto& quests = chain->Quests();
    const int count = static_cast<int>(quests.size());
    // Also covers an empty chain: the count is 0, so index 0 is greater than -1 and the answer is
    // false.
    if (index > count - 1) return false;
    // A later claim counts too: a quest may have been skipped on the way.
    for (int i = index; i < count; ++i) {
        const Quest* quest = quests[static_cast<std::size_t>(i)].get();
        if (quest != nullptr && claims->IsQuestClaimed(quest->Id())) return true;
    }
    return false;
}

int GameUtils::GetQuestIndexFromId(const std::string& id) {
    auto& map = QuestMap();
    // An empty map means not built yet. If the chain is unavailable now, the map stays empty and
    // the next call tries again. On a duplicate id, emplace keeps the first index.
    if (map.empty()) {
        if (const QuestsDatabase* chain = CurrentChain()) {
            const auto& quests = chain->Quests();
            for (std::size_t i = 0; i < quests.size(); ++i)
                if (quests[i] != nullptr) map.emplace(quests[i]->Id(), static_cast<int>(i));
        }
    }
    auto it = map.find(id);
    return it != map.end() ? it->second : -1;
}

int GameUtils::GetPlayerStatValue(PlayerStat stat) {
    const PlayerSave* save = Save::Instance().GetData<PlayerSave>();
    // AI power is calculated rather than read from the player record, so it is answered before the
    // null check and does not depend on that record.
    if (stat == PlayerStat::AiPower) return AiPowerCalculator::GetCurrentAiPower();
    if (save == nullptr) return 0;
    switch (stat) {
        case PlayerStat::Evolution:
            return save->Evolution();
        case PlayerStat::BreakPower:
            return save->BreakPower();
        case PlayerStat::GearPower:
            return save->GearPower();
        case PlayerStat::SquadPower:
            return save->SquadPower();
        default:
            return 0;
    }
}

BuildingType GameUtils::GetDeviceTypeForPlayerStat(PlayerStat stat) {
    switch (stat) {
        case PlayerStat::Evolution:
            return BuildingType::EvolutionStation;
        case PlayerStat::BreakPower:
            return BuildingType::BreakPowerStation;
        case PlayerStat::GearPower:
            return BuildingType::GearArmory;
        case PlayerStat::SquadPower:
            return BuildingType::Nest;
        case PlayerStat::AiPower:
            return BuildingType::AiAltar;
    }
    // Reached only by a value outside the cases above; with no default label, the compiler can
    // warn when a new stat is left out.
    return BuildingType::Invalid;
}

engine::Component* GameUtils::GetDeviceForPlayerStat(PlayerStat stat) {
    const IBuildingProvider* buildings = IBuildingProvider::Instance();
    return buildings != nullptr ? buildings->GetBuilding(GetDeviceTypeForPlayerStat(stat)) : nullptr;
}

Area* GameUtils::GetParentArea(const engine::SceneObject& object) {
    return object.GetComponentInParent<Area>(true);
}

engine::Transform* GameUtils::GetClosestDeadHuman(engine::Vector3 from) {
    auto& hits = Hits();
    // The shift turns the layer number into a mask with that single bit set. At most
    // DeadHumanBufferSize colliders are considered.
    const int found = engine::Physics::OverlapSphereNonAlloc(from, DeadHumanSearchRadius, hits, 1 << DeadHumanLayer);
    engine::Transform* closest = nullptr;
    float best = 0.0f;
    for (int i = 0; i < found; ++i) {
        engine::Collider* collider = hits[static_cast<std::size_t>(i)];
        if (collider == nullptr) continue;
        const engine::Vector3 d = collider->transform().position() - from;
        // Squared distance is enough for finding the minimum and saves a square root: offsets (3,
        // 4, 0) and (1, 2, 2) give 25 and 9, the same order as 5 and 3.
        const float distance = glm::dot(d, d);
        if (closest == nullptr || distance < best) {
            closest = &collider->transform();
            best = distance;
        }
    }
    return closest;
}

bool GameUtils::AreBoundsInsideCameraFrustum(const engine::Bounds& bounds, const engine::Camera& camera) {
    // The six planes of the clip space, each as (normal, distance) in world space; the box meets the frustum unless
    // it lies wholly behind one of them.
    const engine::Matrix4x4 m = camera.projectionMatrix() * camera.worldToCameraMatrix();
    // glm stores matrices by column, so after transposing, t[0] to t[3] are the rows that the
    // plane sums below need.
    const glm::mat4 t = glm::transpose(m);
    const engine::Vector4 planes[6] = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (const engine::Vector4& p : planes) {
        const engine::Vector3 normal(p.x, p.y, p.z);
        // How far the box extends along the normal. With normal (1, 0, 0) and extents (2, 1, 1)
        // the reach is 2: a centre 1 behind the plane gives -1 + 2 = 1 and still crosses it, one 3
        // behind gives -1 and is rejected. The normals need no unit length, as only the sign is
        // tested and scaling a plane scales the whole sum.
        const float reach = glm::dot(glm::abs(normal), bounds.extents);
        if (glm::dot(normal, bounds.center) + p.w + reach < 0.0f) return false;
    }
    return true;
}

engine::GridGraph* GameUtils::GetNavGraphByName(const std::string& name) {
    const engine::Pathfinder* pathfinder = engine::Pathfinder::Instance();
    return pathfinder != nullptr ? pathfinder->GetGraphByName(name) : nullptr;
}

void GameUtils::UpdateUnwalkableBounds(const engine::Bounds& bounds) {
    if (engine::Pathfinder* pathfinder = engine::Pathfinder::Instance()) pathfinder->SetUnwalkable(bounds);
}

std::shared_ptr<IPointOfInterestProvider> GameUtils::CreateLocationProvider(GoToType type,
                                                                            const engine::Transform& reference) {
    // Any other kind gets the spawn location provider, so the result is never null.
    if (type == GoToType::RandomAroundSpawn)
        return std::make_shared<RandomLocationProvider>(reference.position(), 1.0f, 2.0f);
    return std::make_shared<SpawnLocationProvider>(reference.position());
}

engine::Quaternion GameUtils::RandomZRotation() {
    return engine::math::Euler(engine::Vector3(0.0f, 0.0f, Random::Range(0.0f, 360.0f)));
}

}  // namespace vexa
