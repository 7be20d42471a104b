// Marks an interface node as a floating text; it carries no behaviour of its own.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class UIFloatingText : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<UIFloatingText>& t);
};

}  // namespace vexa
