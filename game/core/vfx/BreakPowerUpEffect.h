// What the break power-up effects share: switched on while the break power-up is active, either for the whole time
// (the power-up's own start and end) or, with the remote switch on, only during each break swing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class BreakActionEvents;

class BreakPowerUpEffect : public engine::Component {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The player's break action: a component that carries `BreakActionEvents`.
    BreakActionEvents* BreakAction() const;

    static void Reflect(engine::TypeBuilder<BreakPowerUpEffect>& t);

protected:
    virtual void Toggle(bool on) { (void)on; }

    engine::Ref<engine::Component> _playerBreakAction;

private:
    // Whatever was subscribed on enable goes on disable, even when the remote switch changed in between.
    engine::Subscription _start;
    engine::Subscription _end;
};

}  // namespace vexa
