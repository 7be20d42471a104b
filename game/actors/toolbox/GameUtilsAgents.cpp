// The toolbox's searches over agents and camps and the minions' reveal: they reach the actors, which live above the
// toolbox's own folder.
#include <memory>
#include <vector>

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

// Runs as the reveal's callback, so it asks the registry again instead of keeping a list of
// minions that might have changed since the reveal was queued.
void BlinkSquad() {
    WorldObjectRegistry* registry = WorldObjectRegistry::Instance();
    if (registry == nullptr) return;
    for (VexaAgent* minion : registry->Get<VexaAgent>(false))
        GameUtils::TryToBlink(&minion->transform(), nullptr);
}

}  // namespace

// Filters first, so the distance search sees only viable agents. AgentType::Undefined acts as a
// wildcard that lets every type through.
AIAgent* GameUtils::GetClosestHumanEnemy(engine::Vector3 from, AgentType type) {
    WorldObjectRegistry* registry = WorldObjectRegistry::Instance();
    if (registry == nullptr) return nullptr;
    std::vector<AIAgent*> candidates;
    for (AIAgent* agent : registry->GetAs<HumanAgent, AIAgent>(false)) {
        if (!agent->IsViableTarget()) continue;
        if (type != AgentType::Undefined && agent->AgentType() != type) continue;
        candidates.push_back(agent);
    }
    return GetClosest(from, candidates);
}

// An empty predicate accepts every camp; it is tested before the call because calling an empty
// std::function throws.
Camp* GameUtils::GetClosestCamp(engine::Vector3 from, const std::function<bool(const Camp&)>& predicate) {
    WorldObjectRegistry* registry = WorldObjectRegistry::Instance();
    if (registry == nullptr) return nullptr;
    std::vector<Camp*> candidates;
    for (Camp* camp : registry->Get<Camp>(true))
        if (!predicate || predicate(*camp)) candidates.push_back(camp);
    return GetClosest(from, candidates);
}

// Picks one minion for the camera to show, while the callback blinks the whole squad. The blink
// hangs on the reveal: without a minion, level services or a camera manager nothing blinks either.
void GameUtils::ShowAndBlinkMinions() {
    WorldObjectRegistry* registry = WorldObjectRegistry::Instance();
    if (registry == nullptr) return;
    VexaAgent* least = nullptr;
    for (VexaAgent* minion : registry->Get<VexaAgent>(false)) {
        // The `<=` hands ties to the later minion: with levels 3, 1, 1 in registry order the third
        // one is chosen.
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
