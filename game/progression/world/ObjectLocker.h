// `ObjectLocker`: a gate that holds part of the world in its "before" state until a condition holds, then switches it
// to its "after" state once. It keeps nothing saved: each game start re-reads the condition from the saved state, so
// an opened gate stays open.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/EventList.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class ObjectLocker : public engine::Component {
public:
    // Opens at once when the condition already holds; otherwise shows the locked state and listens. Safe to call
    // again: it opens once and listens once.
    virtual void Init();
    // Also true once the locker has opened.
    virtual bool IsCompleted() = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

    void Unlock();
    void CheckToUnlock();
    bool Completed() const { return completed; }

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<ObjectLocker>& t);

protected:
    // What a kind looks up before the check (its breakable, the quest record).
    virtual void Prepare() {}

    engine::EventList _beforeCompletion;
    engine::EventList _afterCompletion;
    // Opened since the game started; not saved.
    bool completed = false;
};

}  // namespace vexa
