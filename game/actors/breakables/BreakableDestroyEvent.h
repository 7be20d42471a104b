// Runs an authored event list when its breakable breaks, while enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/EventList.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class BreakableObject;

class BreakableDestroyEvent : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<BreakableDestroyEvent>& t);

private:
    void OnBroke(BreakableObject& breakable);

    engine::Ref<BreakableObject> _breakableObject;
    engine::EventList _onDestroyEvent;
};

}  // namespace vexa
