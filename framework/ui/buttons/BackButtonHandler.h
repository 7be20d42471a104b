// The device back key: each frame it goes down, the back button of the topmost screen runs its back step. Back
// buttons put themselves on its stack while enabled.
#pragma once

#include <cstdint>
#include <list>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace vexa {

class BackButton;

class BackButtonHandler : public engine::Component {
public:
    // Appends the button unless it is already on the stack.
    static void PushEvent(BackButton& action);
    static void PopEvent(BackButton& action);
    // The entry the back key runs now: of the back buttons on the topmost kind of screen (popovers over pop-ups
    // over panels over the rest), the one enabled last. Null when the stack is empty.
    static BackButton* Top();
    static const std::list<engine::Ref<BackButton>>& actions() { return actions_; }

    void Update() override;

    static void ResetForTests();
    static void Reflect(engine::TypeBuilder<BackButtonHandler>& t);

private:
    static std::list<engine::Ref<BackButton>> actions_;
    // A scene with its own handler loaded beside another must not make one press close two screens.
    static std::int64_t handledFrame_;
};

}  // namespace vexa
