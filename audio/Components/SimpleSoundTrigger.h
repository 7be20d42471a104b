// Plays a sound when its object is enabled and another when it is disabled; a looping enable sound stops with it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class SoundEffect;

class SimpleSoundTrigger : public engine::Component {
public:
    bool playSoundOnEnable = true;
    bool playSoundOnDisable = false;
    bool loopSound = false;
    bool is3D = true;
    engine::Ref<SoundEffect> soundToPlayOnEnable;
    engine::Ref<SoundEffect> soundToPlayOnDisable;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<SimpleSoundTrigger>& t);

private:
    void Play(SoundEffect* effect, engine::Transform* owner);
};

}  // namespace vexa
