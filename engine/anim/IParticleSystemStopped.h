// What a component implements to hear that its object's particle system stopped, when the system's stop action is
// Callback (pooled effects return themselves through it).
#pragma once

namespace engine {

class IParticleSystemStopped {
public:
    virtual ~IParticleSystemStopped() = default;
    virtual void OnParticleSystemStopped() = 0;
};

}  // namespace engine
