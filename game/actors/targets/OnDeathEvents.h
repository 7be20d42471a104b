// `OnDeathEvents`: calls an authored event list when its target dies.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/EventList.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class Target;

class OnDeathEvents : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<OnDeathEvents>& t);

private:
    void OnDied(Target& target);

    engine::Ref<Target> _target;
    engine::EventList _onDeathEvent;
};

}  // namespace vexa
