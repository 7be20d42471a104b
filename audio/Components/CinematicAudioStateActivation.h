// In a cinematic timeline: the mixer's cinematic state while its object is active. It switches itself off on its
// first frame, so only a cinematic's activation counts.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class CinematicAudioStateActivation : public engine::Component {
public:
    float timeToSwitchToCinematicMode = 0.5f;
    float timeToSwitchFromCinematicMode = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    static void Reflect(engine::TypeBuilder<CinematicAudioStateActivation>& t);
};

}  // namespace vexa
