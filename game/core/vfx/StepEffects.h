// `StepEffects`: a ground puff under the foot that steps, played by the walk clips' animation events.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class Transform;
}

namespace vexa {

class PoolableVFX;

class StepEffects : public engine::Component {
public:
    void PlayStepEffect(bool leftLeg);

    static void Reflect(engine::TypeBuilder<StepEffects>& t);

private:
    engine::Ref<engine::Transform> _leftLegBone;
    engine::Ref<engine::Transform> _rightLegBone;
    engine::Ref<PoolableVFX> _groundStep;
};

}  // namespace vexa
