// Switches which of several objects is shown: the chosen option is activated and every other one deactivated.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/anim/SwapperGeneric.h"

namespace vexa {

class ActiveObjectSwapper : public SwapperGeneric<engine::Ref<engine::SceneObject>> {
public:
    static void Reflect(engine::TypeBuilder<ActiveObjectSwapper>& t);

protected:
    void HandleSwap(const engine::Ref<engine::SceneObject>& value) override;
};

}  // namespace vexa
