// `EngageStateChangeEvents`: calls authored event lists when its agent takes up a target and when it lets go of it
// (losing the target or dying).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/EventList.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class AIAgent;
class Target;

class EngageStateChangeEvents : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<EngageStateChangeEvents>& t);

private:
    void OnTargetChanged(Target* target);
    void OnDied(Target& agent);

    engine::Ref<AIAgent> _agent;
    engine::EventList _onEngage;
    engine::EventList _onDisengage;
    bool _engaged = false;
};

}  // namespace vexa
