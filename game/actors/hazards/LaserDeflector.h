// `LaserDeflector`: a mirror that reflects laser beams; it lights up (particles and a looping sound) while hit and
// stays lit until three seconds after the last hit.
#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class SoundEffect;

class LaserDeflector : public engine::Component {
public:
    static constexpr float DeactivateTime = 3.0f;

    // Keeps the mirror lit for three more seconds.
    void OnHit();
    bool IsActive() const { return _active; }

    void Update() override;

    static void Reflect(engine::TypeBuilder<LaserDeflector>& t);

private:
    void Activate();
    void Deactivate();

    float _deactivateTimer = 0.0f;
    bool _active = false;
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    engine::Ref<SoundEffect> _laserDeflectionLoop;
};

}  // namespace vexa
