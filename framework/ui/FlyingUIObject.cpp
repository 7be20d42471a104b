/*
 * Moves an icon from a scattered start to its target and reports to the tracker its batch shares.
 * Init sets the tracker and delay, Fly then fixes the start, duration and control points, and
 * Update waits out the delay and follows the curve each frame. The first moving frame calls the
 * tracker's Start and the last its Arrive, which counts landings and runs the batch's final
 * callbacks.
 */
#include "framework/ui/FlyingUIObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "framework/utils/Random.h"

namespace vexa {

using Tracker = FlyingUIObject::FlyTracker;

Tracker::FlyTracker(int amount, FlySettings flySettings) : flyObjectCount(amount), settings(std::move(flySettings)) {}

// Runs with the batch's first start only; a callback added after that is kept but not called.
Tracker& Tracker::OnStartOnce(Callback callback) {
    _startOnceCallback.push_back(std::move(callback));
    return *this;
}
Tracker& Tracker::OnStart(Callback callback) {
    _startCallback.push_back(std::move(callback));
    return *this;
}
Tracker& Tracker::OnArrive(Callback callback) {
    _arriveCallback.push_back(std::move(callback));
    return *this;
}
Tracker& Tracker::OnArriveAll(AllCallback callback) {
    // A batch of 0 icons passes at once (0 >= 0), and the callback is run without being stored.
    if (arrived >= flyObjectCount) {
        if (callback) callback(nullptr);
        return *this;
    }
    _arriveAllCallback.push_back(std::move(callback));
    return *this;
}

void Tracker::Run(const std::vector<Callback>& callbacks, FlyingUIObject& obj) {
    // A copy: a callback may add callbacks to the same tracker.
    const std::vector<Callback> copy = callbacks;
    for (const Callback& c : copy) {
        if (c) c(obj);
    }
}

void Tracker::Start(FlyingUIObject& obj, const engine::Vector3&) {
    Run(_startCallback, obj);
    if (started == 0) Run(_startOnceCallback, obj);
    ++started;
}

void Tracker::Arrive(FlyingUIObject& obj, const engine::Vector3&) {
    Run(_arriveCallback, obj);
    // Counted after the arrive callbacks: an OnArriveAll added by one of them during the last
    // landing is still stored, then run once by the loop below. With 3 icons the first two
    // landings return here and the third goes on.
    ++arrived;
    if (arrived < flyObjectCount) return;
    const std::vector<AllCallback> copy = _arriveAllCallback;
    for (const AllCallback& c : copy) {
        if (c) c(&obj);
    }
}

void FlyingUIObject::OnSpawn() {
    sceneObject().SetActive(true);
}

void FlyingUIObject::OnReturn() {
    sceneObject().SetActive(false);
}

void FlyingUIObject::Init(int index, std::shared_ptr<FlyTracker> flyTracker) {
    _tracker = std::move(flyTracker);
    if (_tracker == nullptr) return;
    const FlySettings& s = _tracker->Settings();
    // With a start delay of 0.1, a delay of 0.025 and index 4 the icon waits 0.2 seconds.
    _delay = s.startDelay + s.delay * static_cast<float>(index);
}

void FlyingUIObject::SetIconSprite(engine::Sprite* sprite) {
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(sprite);
}

void FlyingUIObject::Fly(const engine::Vector3& from, IResourceTarget<int>& target) {
    engine::Transform& node = transform();
    _progress = 0.0f;
    _started = false;
    _arrived = false;
    // Zero scale keeps the icon unseen until its delay is over.
    node.SetLocalScale(engine::Vector3(0.0f));
    sceneObject().SetActive(true);
    node.SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));

    _flyTarget = target;
    _to = target.Position();

    const FlySettings defaults;
    const FlySettings& s = _tracker != nullptr ? _tracker->Settings() : defaults;
    if (s.timeBased) {
        _duration = s.duration;
    } else {
        // Measured from the unscattered point, so spread and offset do not change the time: from
        // (0, 0) to (3, 4) at speed 2 takes 2.5 seconds.
        const float distance = glm::length(engine::Vector2(_to.x - from.x, _to.y - from.y));
        const float speed = s.Speed();
        _duration = speed != 0.0f ? distance / speed : 0.0f;
    }
    _rotation = Random::Range(s.rotationRandom.x, s.rotationRandom.y);

    const engine::Vector2 spread = Random::insideUnitCircle() * s.spawnRadius;
    // Depth comes from the target, not from `from`.
    _from = engine::Vector3(from.x + spread.x + s.offset.x, from.y + spread.y + s.offset.y, _to.z + s.offset.z);
    node.SetPosition(_from);
    if (_delay == 0.0f) node.SetLocalScale(engine::Vector3(s.scaleCurve.Evaluate(0.0f)));
    // Needs _from and _to set. The control points then stay fixed, even when Update moves _to
    // after the target.
    ComputeControlPoints();
}

void FlyingUIObject::ComputeControlPoints() {
    const FlySettings defaults;
    const FlySettings& s = _tracker != nullptr ? _tracker->Settings() : defaults;
    const engine::Vector3 v = _to - _from;
    const engine::Vector3 p = _from + v * std::clamp(s.offsetToSidePercent, 0.0f, 1.0f);

    engine::Vector2 d(v.x, v.y);
    const float length = glm::length(d);
    // Start and target at the same x and y would divide by zero; a zero direction leaves the side
    // point on the line.
    d = length > 0.00001f ? d / length : engine::Vector2(0.0f);
    const engine::Vector2 n(-d.y, d.x);
    const float r = Random::Range(s.offsetToSide.x, s.offsetToSide.y);
    // From (0, 0) to (10, 0) with percent 0.5 and r = 2, p is (5, 0), n is (0, 1) and the point is
    // (5, -2): a positive r bends the path to the right of the flight.
    _offsetToSide = p - engine::Vector3(n.x * r, n.y * r, 0.0f);

    if (s.cubic) {
        const float b = std::clamp(s.offsetToBackPercent, 0.0f, 1.0f);
        const engine::Vector3 u = engine::math::Normalized(v);
        const float r2 = Random::Range(s.offsetToBack.x, s.offsetToBack.y);
        // With b = 0 and a positive r2 this lies behind the start, so the icon first pulls back
        // before it heads for the target.
        _offsetToBack = _from + v * b - u * r2;
    }
}

engine::Vector3 FlyingUIObject::PointAt(float f) const {
    const float g = 1.0f - f;
    // The choice without a tracker must match the default of FlySettings::cubic, which
    // ComputeControlPoints falls back on.
    const bool cubic = _tracker == nullptr || _tracker->Settings().cubic;
    if (cubic) {
        // Bezier weights: f = 0 gives _from, f = 1 gives _to, and f = 0.5 weighs the four points
        // 0.125, 0.375, 0.375 and 0.125.
        return g * g * g * _from + 3.0f * g * g * f * _offsetToBack + 3.0f * g * f * f * _offsetToSide +
               f * f * f * _to;
    }
    return g * g * _from + 2.0f * g * f * _offsetToSide + f * f * _to;
}

void FlyingUIObject::Update() {
    if (_arrived || _tracker == nullptr) return;
    _progress += engine::Time::unscaledDeltaTime();
    if (_delay > _progress) return;
    if (!_started) OnStarted();
    // The counter may have moved (a scrolling bar); a counter that is gone keeps the last point.
    if (IResourceTarget<int>* target = _flyTarget.Get()) _to = target->Position();

    const FlySettings& s = _tracker->Settings();
    // A flight of no length (no time set, a start on the target, no speed) is over as it starts; an icon that stayed
    // in the air would hold what it carries for good.
    const float t = _duration > 0.0f ? std::clamp((_progress - _delay) / _duration, 0.0f, 1.0f) : 1.0f;
    engine::Transform& node = transform();
    // The spin follows the game's time scale so it stops while the game is paused; the flight does not.
    if (_rotation != 0.0f)
        node.Rotate(engine::Vector3(0.0f, 0.0f, s.rotationCurve.Evaluate(t) * _rotation * engine::Time::deltaTime()));
    // t is the share of time and f the share of the path. Spin reads its curve at t, scale at f,
    // and a speed curve that reaches 1 early lands the icon at that moment.
    const float f = s.speedCurve.Evaluate(t);
    node.SetLocalScale(engine::Vector3(s.scaleCurve.Evaluate(f)));
    const engine::Vector3 point = PointAt(f);
    // Only x and y follow the curve; the depth set in Fly is kept.
    node.SetPosition(engine::Vector3(point.x, point.y, node.position().z));
    // The time ends the flight, also for a speed curve that stops short of the target.
    if (f >= 1.0f || t >= 1.0f) OnArrived();
}

void FlyingUIObject::OnStarted() {
    _started = true;
    if (_tracker != nullptr) _tracker->Start(*this, transform().position());
}

void FlyingUIObject::OnArrived() {
    _arrived = true;
    // Switched off before the callbacks, so one that calls Fly again leaves the icon active.
    sceneObject().SetActive(false);
    // Keep the batch alive through its callbacks even if one of them re-initialises this icon.
    const std::shared_ptr<FlyTracker> tracker = _tracker;
    if (tracker != nullptr) tracker->Arrive(*this, transform().position());
}

void FlyingUIObject::Reflect(engine::TypeBuilder<FlyingUIObject>& t) {
    t.Field("_icon", &FlyingUIObject::_icon);
}

namespace {
const engine::TypeRegistrar<FlyingUIObject> registrar("FlyingUIObject");
}

}  // namespace vexa
