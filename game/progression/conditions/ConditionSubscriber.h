// A one-shot wait on unlock rules: calls back once, as soon as a rule holds. Reset at every load of the game scene
// so that rules left waiting by a previous load are detached.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace vexa {

class ISubscribableCondition;

class ConditionSubscriber {
public:
    struct ConditionSubscription {
        ISubscribableCondition* condition = nullptr;
        std::function<void()> callback;
        std::function<void(ConditionSubscription*)> onTriggered;
    };

    // A rule that holds already calls back at once and stores nothing.
    static void SubscribeToCondition(ISubscribableCondition* condition, std::function<void()> onMetCallback);
    static void Reset();
    static void ResetForTests();
    static int PendingCount() { return static_cast<int>(_subscriptions.size()); }

private:
    static void Check(ConditionSubscription* subscription);
    static void Remove(ConditionSubscription* subscription);

    static std::vector<std::unique_ptr<ConditionSubscription>> _subscriptions;
};

}  // namespace vexa
