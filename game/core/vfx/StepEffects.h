// `StepEffects`: a ground puff under the foot that steps, played by the walk clips' animation events.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace vexa {

class StepEffects : public engine::Component {
public:
    void PlayStepEffect(bool leftLeg);

    static void Reflect(engine::TypeBuilder<StepEffects>& t);

private:
    engine::Ref<engine::Transform> _leftLegBone;
    engine::Ref<engine::Transform> _rightLegBone;
    // A pooled effect's template (its root carries the `PoolableVFX`), as content names templates.
    engine::Ref<engine::Template> _groundStep;
};

}  // namespace vexa
