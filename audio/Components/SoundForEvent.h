// Plays one sound when an animation clip or a scene event calls Play (2D) or Play3D (following this object).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class SoundEffect;

class SoundForEvent : public engine::Component {
public:
    SoundForEvent();
    ~SoundForEvent() override;

    engine::Ref<SoundEffect> soundToPlay;

    void Play();
    void Play3D();

    static void Reflect(engine::TypeBuilder<SoundForEvent>& t);
};

}  // namespace vexa
