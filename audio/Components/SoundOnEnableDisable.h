// Plays a sound when its object is enabled and another when it is disabled, fading out the first one's instances
// owned by this object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class SoundEffect;

class SoundOnEnableDisable : public engine::Component {
public:
    SoundOnEnableDisable();
    ~SoundOnEnableDisable() override;

    engine::Ref<SoundEffect> onEnable;
    engine::Ref<SoundEffect> onDisable;
    bool is3D = true;
    bool stopEnableSoundOnDisable = true;
    float fadeTimeOnStop = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    // What disabling does, on request.
    void ExternalStop();

    static void Reflect(engine::TypeBuilder<SoundOnEnableDisable>& t);

private:
    void Play(SoundEffect* effect);
};

}  // namespace vexa
