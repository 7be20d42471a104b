// Plays a building's working animation while its action's timer runs; a timer already running at load skips the
// start of the animation.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class BuildingAction;

class BuildingActionAnimator : public engine::Component {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(engine::TypeBuilder<BuildingActionAnimator>& t);

private:
    void OnStateChanged(BuildingAction* action);

    engine::Ref<BuildingAction> _action;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<BuildingAction> _listened;
};

}  // namespace vexa
