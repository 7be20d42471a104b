// Part of the authored grass set-up; it has no fields and no behaviour.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class GrassPosGeneratorFromMesh : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GrassPosGeneratorFromMesh>& t);
};

}  // namespace vexa
