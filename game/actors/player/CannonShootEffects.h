// `CannonShootEffects`: the shot particles and body clips of a gun's left, right and middle barrels. Here only the
// calls the guns make; the effects come with the gun effect helpers.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class CannonShootEffects : public engine::Component {
public:
    virtual void PlayLeft() {}
    virtual void PlayRight() {}
    virtual void PlayMiddle() {}

    static void Reflect(engine::TypeBuilder<CannonShootEffects>& t);
};

}  // namespace vexa
