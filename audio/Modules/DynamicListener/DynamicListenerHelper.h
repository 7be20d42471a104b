// Marks its object as what the listener follows outside cinematics and focus.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class DynamicListenerHelper : public engine::Component {
public:
    void Start() override;
    static void Reflect(engine::TypeBuilder<DynamicListenerHelper>& t);
};

}  // namespace vexa
