// The toolbox's searches over agents and camps and the minions' reveal: they reach the actors, which live above the
// toolbox's own folder.
#include <memory>

#include "engine/core/Transform.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/HumanAgent.h"
#include "game/actors/agents/VexaAgent.h"
#include "game/actors/camera/CallbackCameraReveal.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/camps/Camp.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/world/WorldObjectRegistry.h"

namespace vexa {

namespace {

constexpr float kMinionRevealStay = 1.0f;

float SquaredDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    return glm::dot(d, d);
}

void BlinkSquad() {
    WorldObjectRegistry* registry = WorldObjectRegistry::Instance();
    if (registry == nullptr) return;
    for (VexaAgent* minion : registry->Get<VexaAgent>(false))
        GameUtils::TryToBlink(&minion->transform(), nullptr);
}

}  // namespace

AIAgent* GameUtils::GetClosestHumanEnemy(engine::Vector3 from, AgentType type) {
    WorldObjectRegistry* registry = WorldObjectRegistry::Instance();
    if (registry == nullptr) return nullptr;
    AIAgent* closest = nullptr;
    float best = 0.0f;
    for (AIAgent* agent : registry->GetAs<HumanAgent, AIAgent>(false)) {
        if (!agent->IsViableTarget()) continue;
        if (type != AgentType::Undefined && agent->AgentType() != type) continue;
        const float distance = SquaredDistance(agent->transform().position(), from);
        if (closest == nullptr || distance < best) {
            closest = agent;
            best = distance;
        }
    }
    return closest;
}

Camp* GameUtils::GetClosestCamp(engine::Vector3 from, const std::function<bool(const Camp&)>& predicate) {
    WorldObjectRegistry* registry = WorldObjectRegistry::Instance();
    if (registry == nullptr) return nullptr;
    Camp* closest = nullptr;
    float best = 0.0f;
    for (Camp* camp : registry->Get<Camp>(true)) {
        if (predicate && !predicate(*camp)) continue;
        const float distance = SquaredDistance(camp->transform().position(), from);
        if (closest == nullptr || distance < best) {
            closest = camp;
            best = distance;
        }
    }
    return closest;
}

void GameUtils::ShowAndBlinkMinions() {
    WorldObjectRegistry* registry = WorldObjectRegistry::Instance();
    if (registry == nullptr) return;
    VexaAgent* least = nullptr;
    for (VexaAgent* minion : registry->Get<VexaAgent>(false)) {
        if (least == nullptr || minion->Level() <= least->Level()) least = minion;
    }
    if (least == nullptr) return;
    const ILevelServices* level = The::TryLevelServices();
    CameraManager* cameras = level != nullptr ? level->CameraManager() : nullptr;
    if (cameras == nullptr) return;
    cameras->DisplayPointOfInterest(
        std::make_shared<CallbackCameraReveal>(&least->transform(), BlinkSquad, nullptr, kMinionRevealStay, false));
}

}  // namespace vexa
