#include "game/core/tweens/ClockAnimation.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"

namespace vexa {

void ClockAnimation::Start() {
    StartAnimation();
}

void ClockAnimation::StartAnimation() {
    _anim.Kill();
    Tick();
}

void ClockAnimation::Tick() {
    engine::Transform* arrow = _animatedArrow.Get();
    // A tick of no length would follow itself without end.
    if (arrow == nullptr || _turnDuration + _turnDelay <= 0.0f) return;
    // Each tick turns by what its eased progress moved since the last frame, so the hand adds up its steps and
    // whatever else turns it is kept; a new tick per step keeps loops from rewinding the turn.
    auto done = std::make_shared<float>(0.0f);
    engine::Tween turn = engine::Tweens::Virtual(
        0.0f, 1.0f, _turnDuration,
        [held = engine::Ref<engine::Transform>(arrow), done, degrees = _degreesPerTurn](float v) {
            if (!held) return;
            held->Rotate(engine::Vector3(0.0f, 0.0f, -degrees * (v - *done)));
            *done = v;
        });
    turn.SetEase(_turnEase);
    _anim = engine::Tweens::NewSequence();
    _anim.Append(turn)
        .AppendInterval(_turnDelay)
        .SetTarget(&transform())
        .SetUpdate(true)
        .OnComplete([self = engine::Ref<ClockAnimation>(this)] {
            if (self) self->Tick();
        });
}

void ClockAnimation::Reflect(engine::TypeBuilder<ClockAnimation>& t) {
    t.Field("_animatedArrow", &ClockAnimation::_animatedArrow)
        .Field("_degreesPerTurn", &ClockAnimation::_degreesPerTurn)
        .Field("_turnDuration", &ClockAnimation::_turnDuration)
        .Field("_turnDelay", &ClockAnimation::_turnDelay)
        .Field("_turnEase", &ClockAnimation::_turnEase)
        .Method("StartAnimation", &ClockAnimation::StartAnimation);
}

namespace {
const engine::TypeRegistrar<ClockAnimation> registrar("ClockAnimation");
}  // namespace

}  // namespace vexa
