#include "game/actors/minions/MinionRubberbandModule.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "framework/utils/Utils.h"
#include "game/actors/agents/AgentMovementComponent.h"
#include "game/actors/agents/AgentPathFollower.h"
#include "game/actors/agents/AgentStats.h"
#include "game/actors/agents/Minion.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/minions/MinionTeleportSpot.h"
#include "game/core/level/HuntState.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/level/MinionEvents.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {
constexpr float kSeenMargin = 0.5f;
constexpr float kPathPointMargin = 0.2f;
}  // namespace

bool MinionRubberbandModule::IsVisible(const engine::Vector3& point, float margin) {
    ILevelServices* level = The::TryLevelServices();
    CameraManager* cameras = level != nullptr ? level->CameraManager() : nullptr;
    engine::Camera* camera = cameras != nullptr ? cameras->Main() : nullptr;
    if (camera == nullptr) return true;
    return Utils::IsPointVisibleByCamera(point, *camera, margin);
}

bool MinionRubberbandModule::IsSeenByCamera() const {
    return IsVisible(transform().position(), kSeenMargin);
}

void MinionRubberbandModule::OnEnable() {
    HuntState::EnteringHunt.Add(this, &MinionRubberbandModule::PreventTeleport);
    HuntState::HuntExited.Add(this, &MinionRubberbandModule::AllowTeleport);
}

void MinionRubberbandModule::OnDisable() {
    HuntState::EnteringHunt.Remove(this, &MinionRubberbandModule::PreventTeleport);
    HuntState::HuntExited.Remove(this, &MinionRubberbandModule::AllowTeleport);
}

void MinionRubberbandModule::FixedUpdate() {
    if (!_canBeActive || !MinionEvents::IsFollowingPlayer()) return;
    // A dead minion stays where it fell until it is revived; its last path would carry the body along.
    if (const Minion* minion = _minion.Get(); minion != nullptr && !minion->IsAlive()) return;
    if (_useTeleport && !IsSeenByCamera()) TeleportMinion();
    // Asked again: the teleport may have brought it into view.
    if (_useRubberbanding && !IsSeenByCamera()) UpdateCurrentSpeed();
}

void MinionRubberbandModule::TeleportMinion() {
    AgentPathFollower* follower = _pathfinder.Get();
    Minion* minion = _minion.Get();
    if (follower == nullptr || minion == nullptr) return;
    bool stale = true;
    follower->GetRemainingPath(_path, stale);
    // A path found before the grid last changed (a building placed since) may cross what is now blocked; its
    // points are walkable cells only while it is fresh, so a jump never lands in a collider or off the grid.
    if (stale || _path.size() < 2) return;
    std::size_t first = _path.size();
    for (std::size_t i = 0; i + 1 < _path.size(); ++i) {
        if (IsVisible(_path[i], kPathPointMargin)) {
            first = i;
            break;
        }
    }
    if (first == _path.size() || first == 0) return;
    // The grid does not know what stands on it (a crate, another minion): the jump goes back along the path to the
    // nearest point clear of colliders, still out of sight, or does not happen.
    for (std::size_t i = first; i > 1; --i) {
        const engine::Vector3 from = _path[i - 1];
        if (!MinionTeleportSpot::IsClear(from, &minion->transform())) continue;
        minion->Teleport(from, engine::math::Normalized(_path[i] - from));
        return;
    }
}

void MinionRubberbandModule::UpdateCurrentSpeed() {
    AgentPathFollower* follower = _pathfinder.Get();
    Minion* minion = _minion.Get();
    if (follower == nullptr || minion == nullptr) return;
    // A following minion asks for a new path to the moving player every few steps; while that search is out its
    // path reads as empty, and taking that for "close by" would drop the catch-up speed every other step.
    if (follower->pathPending()) return;
    const float length = follower->GetCurrentPathLength();
    if (length > _rubberBandThreshold) {
        if (!MinionEvents::IsFollowingPlayer()) return;
        follower->SetMaxSpeed(_useStaticSpeed ? _staticSpeed
                                              : std::min(length * _rubberBandSpeedFactor, _maxRubberBandSpeed));
        return;
    }
    // Its own walking speed, as its movement part sets it from the Speed stat.
    if (auto* movement = minion->sceneObject().GetComponentInChildren<AgentMovementComponent>()) {
        movement->UpdateSpeedStat();
    } else if (const AgentStats* stats = minion->Stats()) {
        follower->SetMaxSpeed(static_cast<float>(stats->GetStatAsInt(AgentStats::Type::Speed, minion->Level())));
    }
}

void MinionRubberbandModule::Reflect(engine::TypeBuilder<MinionRubberbandModule>& t) {
    t.Field("_minion", &MinionRubberbandModule::_minion)
        .Field("_pathfinder", &MinionRubberbandModule::_pathfinder)
        .Field("_useRubberbanding", &MinionRubberbandModule::_useRubberbanding)
        .Field("_rubberBandThreshold", &MinionRubberbandModule::_rubberBandThreshold)
        .Field("_rubberBandSpeedFactor", &MinionRubberbandModule::_rubberBandSpeedFactor)
        .Field("_maxRubberBandSpeed", &MinionRubberbandModule::_maxRubberBandSpeed)
        .Field("_useStaticSpeed", &MinionRubberbandModule::_useStaticSpeed)
        .Field("_staticSpeed", &MinionRubberbandModule::_staticSpeed)
        .Field("_useTeleport", &MinionRubberbandModule::_useTeleport)
        .Method("PreventTeleport", &MinionRubberbandModule::PreventTeleport)
        .Method("AllowTeleport", &MinionRubberbandModule::AllowTeleport);
}

namespace {
const engine::TypeRegistrar<MinionRubberbandModule> registrar("MinionRubberbandModule");
}

}  // namespace vexa
