// Puts its screen's back step on the device back key while it is enabled: the authored calls, and a tap on its
// button when one is set.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/EventList.h"
#include "engine/ui/Button.h"

namespace vexa {

class BackButton : public engine::Component {
public:
    engine::EventList action;
    // For screens wired in code: raised with the authored calls.
    engine::Event<> onBack;
    engine::Ref<engine::Button> buttonToCall;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // What the back key runs: the authored calls and the code listeners, then the local back step when the button
    // was set at creation.
    void Invoke();
    // Sets the button to tap, for buttons built in code (the editor sets the one on the same object).
    void SetButtonToCall(engine::Button* button);

    static void Reflect(engine::TypeBuilder<BackButton>& t);

private:
    // A tap on the button, as a finger would: only while it is shown and can be pressed.
    void LocalBack();

    bool _localStep = false;
};

}  // namespace vexa
