// `FromToMove`: a from-to animation of a position, local or in the world.
#pragma once

#include "framework/anim/FromToAnimation.h"

namespace vexa {

class FromToMove : public FromToAnimation {
public:
    void UpdateTransform(float t) override { UpdateTransform(Evaluate(t)); }
    void UpdateTransform(const engine::Vector3& value) override;
    engine::Vector3 GetCurrentTransformValue() const override;

    static void Reflect(engine::TypeBuilder<FromToMove>& t);

private:
    bool localPosition = true;
};

}  // namespace vexa
