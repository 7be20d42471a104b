// The common base of the three kinds of interface element (panels, pop-ups, popovers); the interface manager
// keeps its one instance of each element class under this type.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class ElementBehaviour : public engine::Component {
public:
    ~ElementBehaviour() override = 0;

    static void Reflect(engine::TypeBuilder<ElementBehaviour>& t);
};

}  // namespace vexa
