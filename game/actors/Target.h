// `Target`: the base of everything attacks can choose (units and breakables): what markers point at and what dies.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class Target : public engine::Component {
public:
    // Raised with the target when it has no health left.
    engine::Event<Target&> Died;

    static void Reflect(engine::TypeBuilder<Target>& t);
};

}  // namespace vexa
