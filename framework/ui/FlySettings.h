// `FlySettings`: the tuning of one named flight of interface icons (delays, spread, speed or duration, the curve's
// control points, scale and spin); authored per effect in a data asset and read by the flying icons.
#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class FlySettings {
public:
    float startDelay = 0.0f;
    float spawnRadius = 0.2f;
    float delay = 0.025f;  // per icon index
    engine::Vector3 offset{0.0f};
    engine::Vector2 speed{1.0f, 1.0f};  // minimum, maximum
    bool timeBased = false;
    float duration = 0.0f;
    engine::AnimationCurve speedCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float offsetToSidePercent = 0.0f;
    engine::Vector2 offsetToSide{0.0f};
    bool cubic = true;
    float offsetToBackPercent = 0.0f;
    engine::Vector2 offsetToBack{0.0f};
    engine::Vector2 rotationRandom{0.0f};
    engine::AnimationCurve rotationCurve = engine::AnimationCurve::Constant(0, 1, 1);

    // A fresh draw in the speed range on every read.
    float Speed() const;

    bool operator==(const FlySettings&) const = default;
    static void Reflect(engine::TypeBuilder<FlySettings>& t);
};

}  // namespace vexa
