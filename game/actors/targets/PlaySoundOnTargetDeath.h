// `PlaySoundOnTargetDeath`: plays a sound when its target dies, in 3D where it stands or in 2D.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class SoundEffect;
class Target;

class PlaySoundOnTargetDeath : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<PlaySoundOnTargetDeath>& t);

private:
    void OnDied(Target& target);

    engine::Ref<Target> _target;
    engine::Ref<SoundEffect> _soundOnDeath;
    bool _play3D = true;
};

}  // namespace vexa
