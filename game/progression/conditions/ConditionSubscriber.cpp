/*
 * Holds a list of pending waits, each owning its callback and pointing at a condition it does not
 * own. SubscribeToCondition either calls back at once or stores an entry and hands the condition a
 * callback leading to Check. When the condition holds, Check runs the stored callback and then
 * Remove, which drops the entry and unsubscribes from the condition.
 */
#include "game/progression/conditions/ConditionSubscriber.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "game/progression/conditions/ISubscribableCondition.h"

namespace vexa {

namespace {
const engine::ProcessReset reset{[] { ConditionSubscriber::ResetForTests(); }};
}

std::vector<std::unique_ptr<ConditionSubscriber::ConditionSubscription>> ConditionSubscriber::_subscriptions;

void ConditionSubscriber::SubscribeToCondition(ISubscribableCondition* condition, std::function<void()> onMetCallback) {
    if (condition == nullptr) return;
    if (condition->IsConditionMet()) {
        if (onMetCallback) onMetCallback();
        return;
    }
    auto subscription = std::make_unique<ConditionSubscription>();
    subscription->condition = condition;
    subscription->callback = std::move(onMetCallback);
    subscription->onTriggered = &ConditionSubscriber::Remove;
    // The entry lives on the heap, so this pointer stays valid when the vector grows or moves its
    // elements.
    ConditionSubscription* raw = subscription.get();
    _subscriptions.push_back(std::move(subscription));
    // Subscribed only after the entry is stored, because Check ignores an entry it cannot find in
    // the list.
    condition->Subscribe(ConditionCallback([raw] { Check(raw); }));
}

void ConditionSubscriber::Check(ConditionSubscription* subscription) {
    // The subscription may have left with an earlier callback of the same notification.
    const bool stored = std::any_of(_subscriptions.begin(), _subscriptions.end(),
                                    [&](const auto& s) { return s.get() == subscription; });
    // The order matters: the entry is read only once it is known to be stored. A notification that
    // leaves the condition unmet keeps the wait pending.
    if (!stored || subscription->condition == nullptr || !subscription->condition->IsConditionMet()) return;
    // Kept alive until the callback and the removal are done.
    const std::function<void()> callback = subscription->callback;
    // Copied as well, since the callback may call Reset and destroy the entry.
    const auto onTriggered = subscription->onTriggered;
    if (callback) callback();
    if (onTriggered) onTriggered(subscription);
}

void ConditionSubscriber::Remove(ConditionSubscription* subscription) {
    // The callback may have reset the registry already.
    auto it = std::find_if(_subscriptions.begin(), _subscriptions.end(),
                           [&](const auto& s) { return s.get() == subscription; });
    if (it == _subscriptions.end()) return;
    // Taken out of the list before unsubscribing, so the entry outlives its erased slot and its
    // condition can still be read.
    std::unique_ptr<ConditionSubscription> removed = std::move(*it);
    _subscriptions.erase(it);
    if (removed->condition != nullptr) removed->condition->Unsubscribe();
}

void ConditionSubscriber::ResetForTests() {
    // The rules of a finished test are gone: nothing is left to detach.
    _subscriptions.clear();
}

void ConditionSubscriber::Reset() {
    // The list is emptied before the conditions are detached, so anything they trigger meanwhile
    // finds no stored entry and Check returns.
    std::vector<std::unique_ptr<ConditionSubscription>> pending = std::move(_subscriptions);
    _subscriptions.clear();
    for (const auto& subscription : pending) {
        if (subscription->condition != nullptr) subscription->condition->Unsubscribe();
    }
}

}  // namespace vexa
