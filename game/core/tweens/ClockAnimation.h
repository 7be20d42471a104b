// A clock hand that ticks: a turn by a set angle, a pause, and again, for ever, on real time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenTypes.h"

namespace engine {
class Transform;
}

namespace vexa {

class ClockAnimation : public engine::Component {
public:
    // Kills the running ticks and starts them again from where the hand stands.
    void StartAnimation();
    void Start() override;

    static void Reflect(engine::TypeBuilder<ClockAnimation>& t);

    engine::Ref<engine::Transform> _animatedArrow;
    float _degreesPerTurn = 90.0f;
    float _turnDuration = 1.0f;
    float _turnDelay = 1.0f;
    engine::Ease _turnEase = engine::Ease::InBack;

private:
    void Tick();

    engine::Sequence _anim;
};

}  // namespace vexa
