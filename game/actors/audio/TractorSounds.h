// The tractor's sounds: an enemy's set, plus its charge, flamethrower and smoke, which play where it is and follow it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/audio/EnemySoundsNew.h"

namespace vexa {

class SoundEffect;

class TractorSounds : public EnemySoundsNew {
public:
    engine::Ref<SoundEffect> _tractorCharge;
    engine::Ref<SoundEffect> _tractorFlamethrower;
    engine::Ref<SoundEffect> _tractorSmoke;

    void TractorChargeSfx();
    void TractorFlamethrowerSfx();
    void TractorSmokeSfx();

    static void Reflect(engine::TypeBuilder<TractorSounds>& t);
};

}  // namespace vexa
