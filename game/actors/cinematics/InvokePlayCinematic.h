// Lets authored scene events ask for a cut-scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class InvokePlayCinematic : public engine::Component {
public:
    // Scene events carry the cut-scene's type as its number.
    void PlayCinematic(int type);

    static void Reflect(engine::TypeBuilder<InvokePlayCinematic>& t);
};

}  // namespace vexa
