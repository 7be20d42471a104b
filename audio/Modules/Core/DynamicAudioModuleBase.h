// An audio module whose object stands where a parent transform is, copied every frame, without being re-parented.
#pragma once

#include "audio/Modules/Core/AudioModuleBase.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace vexa {

class DynamicAudioModuleBase : public AudioModuleBase {
public:
    virtual engine::Transform* ParentTransform() const;
    virtual void SetParentTransform(engine::Transform* parent);
    // Moves the module onto its parent's world pose, when it has one.
    virtual void SetLocalTransform();
    void Update() override;
    virtual void Init() = 0;

protected:
    void InitModule() override { Init(); }

private:
    void FollowParent();

    engine::Ref<engine::Transform> _parentTransform;
};

}  // namespace vexa
