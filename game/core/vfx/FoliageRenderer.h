// `FoliageRenderer`: marks the foliage that bends away from the player; the shaders do the bending.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class FoliageRenderer : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<FoliageRenderer>& t);
};

}  // namespace vexa
