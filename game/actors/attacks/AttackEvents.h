// `AttackEvents`: turns an attack module's four events into authored event lists (sounds, effects) while enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/EventList.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class AttackModule;

class AttackEvents : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<AttackEvents>& t);

private:
    void Unsubscribe();

    engine::Ref<AttackModule> _attackModule;
    engine::EventList _onAttackStart;
    engine::EventList _onAttackCommit;
    engine::EventList _onAttackComplete;
    engine::EventList _onAttackCancelled;
    // The module subscribed to, so a module changed or destroyed since is still let go of.
    engine::Ref<AttackModule> _subscribed;
};

}  // namespace vexa
