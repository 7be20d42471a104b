// Sounds that animation clips play by name: an effect given by the event, or one looked up by a key; every sound is
// owned by this object.
#pragma once

#include <string>

#include "audio/Modules/Core/Sounds.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class SoundEffect;

class AnimationSound : public engine::Component {
public:
    AnimationSound();
    ~AnimationSound() override;

    // Key → effect, authored as parallel arrays; the first of two equal keys wins.
    Sounds::SoundDictionary AnimSoundPair;

    void Sfx(SoundEffect* effect);
    void Sfx3D(SoundEffect* effect);
    void PlaySound(const std::string& argument);
    void PlaySound3D(const std::string& argument);
    // Over `time` seconds; 0 or less uses the effect's own fade-out.
    void FadeOutSfx(SoundEffect* effect, float time);

    static void Reflect(engine::TypeBuilder<AnimationSound>& t);

private:
    SoundEffect* Find(const std::string& key) const;
};

}  // namespace vexa
