// `FromToScale`: a from-to animation of the local scale.
#pragma once

#include "framework/anim/FromToAnimation.h"

namespace vexa {

class FromToScale : public FromToAnimation {
public:
    void UpdateTransform(float t) override { UpdateTransform(Evaluate(t)); }
    void UpdateTransform(const engine::Vector3& value) override;
    engine::Vector3 GetCurrentTransformValue() const override;

    static void Reflect(engine::TypeBuilder<FromToScale>& t);
};

}  // namespace vexa
