// Holds once the nest has reached a level; notifies on every nest level-up.
#pragma once

#include "game/progression/conditions/SubscribableCondition.h"

namespace vexa {

class NestLevelCondition : public SubscribableCondition {
public:
    NestLevelCondition() = default;
    explicit NestLevelCondition(int level) : _level(level) {}
    NestLevelCondition(const NestLevelCondition& other);
    NestLevelCondition& operator=(const NestLevelCondition&) = delete;
    ~NestLevelCondition() override;

    bool IsConditionMet() const override;

    static void Reflect(engine::TypeBuilder<NestLevelCondition>& t);

protected:
    void SubscribeConditionMetListener() override;
    void UnsubscribeConditionMetListener() override;

private:
    // The event's argument is ignored, since IsConditionMet reads the current level itself.
    void OnNestLevelledUp(int) { NotifyChange(); }

    // The default of 0 holds for any nest level from 0 up.
    int _level = 0;
    // True between attaching and detaching; it guards the removal and is not taken over by a copy.
    bool _attached = false;
};

}  // namespace vexa
