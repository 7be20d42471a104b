// `FromToRotate`: a from-to animation of Euler angles in degrees, local or in the world.
#pragma once

#include "framework/anim/FromToAnimation.h"

namespace vexa {

class FromToRotate : public FromToAnimation {
public:
    void UpdateTransform(float t) override { UpdateTransform(Evaluate(t)); }
    void UpdateTransform(const engine::Vector3& value) override;
    engine::Vector3 GetCurrentTransformValue() const override;

    static void Reflect(engine::TypeBuilder<FromToRotate>& t);

private:
    bool localRotation = true;
};

}  // namespace vexa
