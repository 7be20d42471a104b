/*
 * Draws a line from the player to the target of a path end point. Setup stores the end point and
 * how its lifetime can be checked; LateUpdate then refreshes the target on a timer, scrolls the
 * texture and keeps one path request running at a time. The request is a routine that waits for
 * the seeker and copies the answer into the line. _pathRequestRunning ties the two together:
 * LateUpdate sets it, and the routine's end or a disable clears it.
 */
#include "game/progression/quests/guidance/PlayerPathToTarget.h"

#include <algorithm>
#include <vector>

#include "engine/app/Shader.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/Player.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<PlayerPathToTarget> registrar("PlayerPathToTarget");

engine::Transform* PlayerTransform() {
    const ILevelServices* level = The::TryLevelServices();
    vexa::Player* player = level != nullptr ? level->Player() : nullptr;
    return player != nullptr ? &player->transform() : nullptr;
}
}  // namespace

int PlayerPathToTarget::_mainTex = engine::Shader::PropertyToID("_MainTex");

void PlayerPathToTarget::Awake() {
    // The line's own material instance holds the scrolled offset: other lines keep theirs.
    if (engine::LineRenderer* line = _lineRenderer.Get()) line->SetTextureOffset(_mainTex, _animationVector);
}

void PlayerPathToTarget::Setup(IPathEndPoint* pathEndPoint) {
    _pathEndPoint = pathEndPoint;
    _pathEndPointObject = pathEndPoint;
    // Remembered because the handle turns null when the object is destroyed; without the flag
    // EndPoint would then fall through to the raw, dangling pointer.
    _endPointIsObject = static_cast<bool>(_pathEndPointObject);
    // The cast reads the object, so it is done here while the pointer is still valid and not
    // repeated later.
    _endPointIsQuest = dynamic_cast<QuestProcessor*>(pathEndPoint) != nullptr;
    _hideUntilSetup = false;
    RefreshTarget();
}

void PlayerPathToTarget::Stop(bool hideUntilSetup) {
    if (engine::LineRenderer* line = _lineRenderer.Get()) line->SetEnabled(false);
    // With false, LateUpdate goes on looking for a target and shows the line again once it finds
    // one; with true it does nothing until the next Setup.
    _hideUntilSetup = hideUntilSetup;
}

void PlayerPathToTarget::ResetTarget() {
    _target = nullptr;
    // At zero the next LateUpdate refreshes at once instead of waiting out the second.
    _refreshTimer = 0.0f;
}

IPathEndPoint* PlayerPathToTarget::EndPoint() const {
    if (_endPointIsObject) return _pathEndPointObject.Get();
    if (_endPointIsQuest) {
        // Compared, never read: a processor the chain has let go of is freed.
        const ILevelServices* level = The::TryLevelServices();
        const QuestManager* quests = level != nullptr ? level->QuestManager() : nullptr;
        const QuestProcessor* current = quests != nullptr ? quests->CurrentQuest() : nullptr;
        // The cast to the base makes both sides addresses of the same subobject, so the comparison
        // is valid without reading the stored pointer.
        return current != nullptr && static_cast<const IPathEndPoint*>(current) == _pathEndPoint ? _pathEndPoint
                                                                                                 : nullptr;
    }
    return _pathEndPoint;
}

void PlayerPathToTarget::RefreshTarget() {
    IPathEndPoint* endPoint = EndPoint();
    _target = endPoint != nullptr ? endPoint->GetTarget() : nullptr;
    if (_target.Get() != nullptr) {
        if (engine::LineRenderer* line = _lineRenderer.Get()) line->SetEnabled(true);
    } else {
        Stop(false);
    }
}

void PlayerPathToTarget::LateUpdate() {
    engine::LineRenderer* line = _lineRenderer.Get();
    if (line == nullptr || _pathEndPoint == nullptr || _hideUntilSetup) return;
    _refreshTimer -= engine::Time::deltaTime();
    if (_refreshTimer <= 0.0f) {
        // Set rather than added to, so a frame of three seconds causes one refresh and not three.
        _refreshTimer = 1.0f;
        RefreshTarget();
    }
    engine::Transform* target = _target.Get();
    if (target == nullptr) return;
    _animationVector.x -= engine::Time::deltaTime();
    line->SetTextureOffset(_mainTex, _animationVector);
    engine::Transform* player = PlayerTransform();
    if (player == nullptr) return;
    // A new request waits for the last one, so the seeker is not restarted each frame before it
    // can answer.
    if (!_pathRequestRunning) {
        _pathRequestRunning = true;
        const engine::RoutineHandle request = StartRoutine(CalculatePathAsync(player->position(), target->position()));
        if (_pathRequestRunning) _calculatePathAsync = request;
    }
    // Keeps the line's start on the player every frame, while the other points stay as the last
    // answer left them.
    line->SetPosition(0, player->position());
}

// The points are taken by value because the routine suspends: references could outlive the
// caller's temporaries.
engine::Routine PlayerPathToTarget::CalculatePathAsync(engine::Vector3 start, engine::Vector3 end) {
    engine::Seeker* requester = _pathRequester.Get();
    if (requester != nullptr) {
        requester->StartPath(start, end);
        // The seeker is fetched anew at each check, so its destruction ends the wait instead of
        // leaving a dead pointer.
        co_await engine::WaitUntil([this] {
            const engine::Seeker* seeker = _pathRequester.Get();
            return seeker == nullptr || seeker->IsDone();
        });
    }
    const engine::Seeker* answered = _pathRequester.Get();
    const std::vector<engine::Vector3> empty;
    const std::vector<engine::Vector3>& path = answered != nullptr ? answered->lastPath().vectorPath : empty;
    // A path of 40 points keeps its first 16, the part nearest the player, and the line then ends
    // short of the target.
    _activePositions = std::min(static_cast<int>(path.size()), MaxPositions);
    for (int i = 0; i < _activePositions; ++i)
        _positions[static_cast<size_t>(i)] = path[static_cast<size_t>(i)];
    // The first path point gives way to the position the request started from; an empty path has
    // no point to replace.
    if (_activePositions > 0) _positions[0] = start;
    if (engine::LineRenderer* line = _lineRenderer.Get()) {
        line->SetPositionCount(_activePositions);
        line->SetPositions(std::vector<engine::Vector3>(_positions.begin(), _positions.begin() + _activePositions));
    }
    _calculatePathAsync = {};
    _pathRequestRunning = false;
}

void PlayerPathToTarget::OnDisable() {
    _calculatePathAsync = {};
    // A stopped routine does not reach its own last lines. Left true, the flag would block every
    // later request.
    _pathRequestRunning = false;
}

void PlayerPathToTarget::Reflect(engine::TypeBuilder<PlayerPathToTarget>& t) {
    t.Field("_lineRenderer", &PlayerPathToTarget::_lineRenderer)
        .Field("_pathRequester", &PlayerPathToTarget::_pathRequester);
}

}  // namespace vexa
