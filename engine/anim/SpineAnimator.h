// The procedural spine's settings and its one action, straightening at once; visual only, so headless it keeps the
// values and counts the reposes for tests.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

class SpineAnimator : public Component {
public:
    float MotionInfluence = 1.0f;
    // How fast the spine eases back to its rest pose; 0 holds it where the animation put it.
    float ReturnSpeed = 0.0f;

    void ReposeSpine() { ++reposeCount_; }
    int reposeCount() const { return reposeCount_; }
    // From its first frame on, as the game asks before turning the spine.
    bool IsInitialized() const { return initialized_; }

    void Start() override { initialized_ = true; }

    static void Reflect(TypeBuilder<SpineAnimator>& t);

private:
    int reposeCount_ = 0;
    bool initialized_ = false;
};

}  // namespace engine
