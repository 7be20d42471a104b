// What game code asks of the area detection: the point it follows, and whether areas bring reverb and transition
// sounds.
#pragma once

namespace engine {
class Transform;
}

namespace vexa {

class IDynamicAmbience {
public:
    virtual ~IDynamicAmbience() = default;
    virtual engine::Transform* ParentTransform() const = 0;
    virtual void SetParentTransform(engine::Transform* parent) = 0;
    virtual bool ReverbEnabled() const = 0;
    virtual void SetReverbEnabled(bool enabled) = 0;
};

}  // namespace vexa
