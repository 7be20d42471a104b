// `EvolutionState`: one look of an evolving companion: its mesh, material and uniform scale.
#pragma once

#include <string>

#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

struct EvolutionState {
    // Named until meshes and materials exist; empty stands for none.
    std::string mesh;
    std::string material;
    float scale = 1.0f;

    bool operator==(const EvolutionState&) const = default;
    static void Reflect(engine::TypeBuilder<EvolutionState>& t);
};

}  // namespace vexa
