/*
 * Fires the stored call once progress reaches 1 going forward, unless it is empty or its target is
 * gone.
 */
#include "engine/tween/CallbackCore.h"

#include "engine/core/SafeCall.h"

namespace engine::detail {

void CallbackCore::Apply(int, double t, bool rewind) {
    if (rewind || t < 1.0 || !call_ || lost || !TargetAlive()) return;
    SafeCall(TargetObject(), "a tween callback", [this] { call_(); });
}

}  // namespace engine::detail
