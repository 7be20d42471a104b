/*
 * Keeps the callbacks of a rule and asks the derived kind to listen to the game only once there is
 * one to serve.
 */
#include "game/progression/conditions/SubscribableCondition.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"

namespace vexa {

void SubscribableCondition::Subscribe(ConditionCallback onMetCallback) {
    const bool known = std::any_of(_callbacks.begin(), _callbacks.end(),
                                   [&](const ConditionCallback& c) { return c.SameAs(onMetCallback); });
    if (!known) _callbacks.push_back(std::move(onMetCallback));
    // The count is also 1 when the sole callback is given again, so a kind must cope with being
    // attached twice.
    if (_callbacks.size() == 1) SubscribeConditionMetListener();
}

void SubscribableCondition::Unsubscribe() {
    _callbacks.clear();
    UnsubscribeConditionMetListener();
}

void SubscribableCondition::NotifyChange() {
    // A callback added during these calls waits for the next change.
    const std::vector<ConditionCallback> snapshot = _callbacks;
    for (const ConditionCallback& callback : snapshot) {
        if (callback) callback();
    }
}

void SubscribableCondition::Reflect(engine::TypeBuilder<SubscribableCondition>&) {}

namespace {
const engine::TypeRegistrar<SubscribableCondition> registrar("SubscribableCondition");
}

}  // namespace vexa
