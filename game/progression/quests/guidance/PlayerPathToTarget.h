// A line from the player along the navigation path to a path end point (a quest's target), its texture scrolling;
// the end is looked up again every second and a new path is asked for once the last one is answered.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/nav/Seeker.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/render/LineRenderer.h"
#include "game/progression/quests/IPathEndPoint.h"

namespace vexa {

class PlayerPathToTarget : public engine::Component {
public:
    static constexpr int MaxPositions = 16;

    void Awake() override;
    void LateUpdate() override;
    // Its routines stop with it: the next enable asks for a path again.
    void OnDisable() override;

    // The end point must be a scene object, or a quest processor (dropped once it is no longer the current quest),
    // or outlive the line.
    void Setup(IPathEndPoint* pathEndPoint);
    void Stop(bool hideUntilSetup);
    // The next frame looks the end up again.
    void ResetTarget();

    engine::Transform* Target() const { return _target.Get(); }
    int ActivePositions() const { return _activePositions; }

    static void Reflect(engine::TypeBuilder<PlayerPathToTarget>& t);

private:
    IPathEndPoint* EndPoint() const;
    void RefreshTarget();
    engine::Routine CalculatePathAsync(engine::Vector3 start, engine::Vector3 end);

    static int _mainTex;

    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Ref<engine::Seeker> _pathRequester;
    std::array<engine::Vector3, MaxPositions> _positions{};
    int _activePositions = 0;
    engine::Vector2 _animationVector{0.0f, 0.0f};
    float _refreshTimer = 0.0f;
    engine::Ref<engine::Transform> _target;
    // A raw end point cannot tell that it is gone: one that is a scene object is followed by its handle, a quest
    // processor by whether the chain still runs it.
    IPathEndPoint* _pathEndPoint = nullptr;
    engine::Ref<IPathEndPoint> _pathEndPointObject;
    bool _endPointIsObject = false;
    bool _endPointIsQuest = false;
    engine::RoutineHandle _calculatePathAsync;
    // Set before the request starts: a request answered at once ends inside StartRoutine, before its handle is kept.
    bool _pathRequestRunning = false;
    bool _hideUntilSetup = false;
};

}  // namespace vexa
