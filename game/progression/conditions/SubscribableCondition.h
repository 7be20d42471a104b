// The authored form of an unlock rule: a polymorphic value held by data assets and components, filled with one of
// the kinds (building level, player stat, claimed quest, nest level). It keeps the callbacks and attaches the kind's
// game-event listener while it has any.
#pragma once

#include <vector>

#include "game/progression/conditions/ISubscribableCondition.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class SubscribableCondition : public ISubscribableCondition {
public:
    SubscribableCondition() = default;
    // A copy is a new, idle rule: callbacks belong to the object they were given to.
    SubscribableCondition(const SubscribableCondition&) : ISubscribableCondition() {}
    SubscribableCondition& operator=(const SubscribableCondition&) { return *this; }

    // An equal callback (same target and method) is kept once; the first callback attaches the listener.
    void Subscribe(ConditionCallback onMetCallback) override;
    void Unsubscribe() override;

    bool IsListening() const { return !_callbacks.empty(); }
    int CallbackCount() const { return static_cast<int>(_callbacks.size()); }

    static void Reflect(engine::TypeBuilder<SubscribableCondition>& t);

protected:
    // Calls a snapshot of the callbacks in order: one that unsubscribes them all still lets the others of this
    // notification run.
    void NotifyChange();
    virtual void SubscribeConditionMetListener() = 0;
    virtual void UnsubscribeConditionMetListener() = 0;

private:
    std::vector<ConditionCallback> _callbacks;
};

}  // namespace vexa
