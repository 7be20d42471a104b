// Raises an authored event list each time the component is enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/EventList.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class EnableEvent : public engine::Component {
public:
    void DestroyThisComponent();
    void OnEnable() override;

    static void Reflect(engine::TypeBuilder<EnableEvent>& t);

    engine::EventList whenEnabled;
};

}  // namespace vexa
