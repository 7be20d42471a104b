// The listener module as the rest of the game sees it: who the ears follow, and a short focus on something else.
#pragma once

namespace engine {
class Transform;
}

namespace vexa {

class DynamicListenerHelper;

class IDynamicListener {
public:
    virtual ~IDynamicListener() = default;
    virtual void Init() = 0;
    virtual void SetMainFollowTarget(DynamicListenerHelper* listenerHelper) = 0;
    virtual void MoveToFocusTarget(engine::Transform* target) = 0;
    virtual void MoveToFocusTargetAutoReturn(engine::Transform* target, float autoReturnAfterSeconds) = 0;
    virtual void ReturnFromFocusTarget() = 0;
};

}  // namespace vexa
