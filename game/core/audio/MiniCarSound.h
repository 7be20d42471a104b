// The toy car's engine loop: started when the car is enabled, its pitch following the car's smoothed speed every
// frame, faded out when the car is disabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class SoundEffect;

class MiniCarSound : public engine::Component {
public:
    MiniCarSound();
    ~MiniCarSound() override;

    engine::Ref<SoundEffect> _carLoopSound;  // must loop: it is started once per enable
    float _minPitchSpeed = 1.0f;             // world units per second
    float _maxPitchSpeed = 3.0f;
    float _minPitch = 0.5f;
    float _maxPitch = 2.0f;
    float _smoothingSpeed = 5.0f;  // per second

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    float smoothedSpeed() const { return _smoothedSpeed; }
    float smoothedPitch() const { return _smoothedPitch; }

    static void Reflect(engine::TypeBuilder<MiniCarSound>& t);

private:
    engine::Vector3 _lastPosition;
    float _smoothedSpeed = 0.0f;
    float _smoothedPitch = 1.0f;
};

}  // namespace vexa
