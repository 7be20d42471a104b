// `ObjectLockerByPlayerStat`: the shared part of the lockers that open once one of the player's saved stats reaches
// an authored threshold: a kind names the stat, its threshold and the event that announces a change.
#pragma once

#include "engine/core/Event.h"
#include "game/progression/world/ObjectLocker.h"

namespace vexa {

class ObjectLockerByPlayerStat : public ObjectLocker {
public:
    bool IsCompleted() override { return completed || StatValue() >= Threshold(); }
    void Subscribe() override { StatEvent().Add(static_cast<ObjectLocker*>(this), &ObjectLocker::CheckToUnlock); }
    void Unsubscribe() override { StatEvent().Remove(static_cast<ObjectLocker*>(this), &ObjectLocker::CheckToUnlock); }

protected:
    virtual int StatValue() const = 0;
    virtual int Threshold() const = 0;
    virtual engine::Event<>& StatEvent() const = 0;
};

}  // namespace vexa
