// An animated object's own footstep detector: polls the ground under itself and plays its footstep on request.
#pragma once

#include "audio/Modules/DynamicFootsteps/FootstepDetector.h"
#include "audio/Modules/DynamicFootsteps/IDynamicFootstepsNode.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class DynamicFootstepsNode : public engine::Component, public IDynamicFootstepsNode, public FootstepDetector {
public:
    void Start() override;
    void FixedUpdate() override;
    void PlayCurrentFootstep() override;

    static void Reflect(engine::TypeBuilder<DynamicFootstepsNode>& t);
};

}  // namespace vexa
