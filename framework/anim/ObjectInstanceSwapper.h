// Switches which template instance stands in a place: the current instance is replaced by a new one of the chosen
// template, at the same place among its siblings (evolution models, upgrade visuals).
#pragma once

#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/anim/SwapperGeneric.h"

namespace vexa {

class ObjectInstanceSwapper : public SwapperGeneric<engine::Ref<engine::Template>> {
public:
    engine::SceneObject* target() const { return _target.Get(); }

    static void Reflect(engine::TypeBuilder<ObjectInstanceSwapper>& t);

protected:
    void HandleSwap(const engine::Ref<engine::Template>& value) override;

private:
    engine::Ref<engine::SceneObject> _target;
    // The place of the last replaced instance, so that a swap after an empty option still knows where to put the
    // new one.
    engine::Ref<engine::Transform> _parent;
    int _siblingIndex = 0;
};

}  // namespace vexa
