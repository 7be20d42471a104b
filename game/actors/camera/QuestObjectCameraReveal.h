// Shows a quest's reveal object with touches blocked while its own reveal routine runs, then calls back.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/actors/camera/ICameraReveal.h"
#include "game/actors/camera/IQuestRevealObject.h"

namespace vexa {

class QuestObjectCameraReveal : public ICameraReveal {
public:
    // The callback may be empty. A reveal object that is destroyed (or is not an engine object) reads as gone.
    QuestObjectCameraReveal(IQuestRevealObject& questRevealObject, std::function<void()> callback);

    engine::Transform* CameraTarget() const override;
    void StartReveal() override;
    engine::Routine RevealObject(engine::VirtualCamera& camera) override;
    void CancelReveal() override;

private:
    void RevealComplete();

    std::function<void()> _callback;
    engine::Ref<IQuestRevealObject> _questRevealObject;
    bool _blocking = false;  // the blocker this reveal showed is still up
};

}  // namespace vexa
