// An unlock rule that can be tested at any moment and tells its listeners when the state it depends on changes.
#pragma once

#include "game/progression/conditions/ConditionCallback.h"

namespace vexa {

class ISubscribableCondition {
public:
    virtual ~ISubscribableCondition() = default;

    // Called whenever the state the rule reads changes (whether or not it holds now).
    virtual void Subscribe(ConditionCallback onMetCallback) = 0;
    // Drops every callback and detaches from the game's events.
    virtual void Unsubscribe() = 0;
    virtual bool IsConditionMet() const = 0;
};

}  // namespace vexa
