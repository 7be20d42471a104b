// Muffles the music, or everything, while its object is active; it is itself the muffle's owner.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class Muffle : public engine::Component {
public:
    float freq = 1500.0f;
    bool muffleOnlyMusic = false;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<Muffle>& t);
};

}  // namespace vexa
