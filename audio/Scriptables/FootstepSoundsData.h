// Which footstep sound each kind of ground gives, and the kind of ground where no marked one is found.
#pragma once

#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class FootstepTriggerType;
class SoundEffect;

class FootstepSoundsData : public engine::DataAsset {
public:
    struct FootstepSound {
        engine::Ref<FootstepTriggerType> triggerType;
        engine::Ref<SoundEffect> footstepSoundEffect;
        static void Reflect(engine::TypeBuilder<FootstepSound>& t);
    };

    FootstepSoundsData();
    ~FootstepSoundsData() override;

    engine::Ref<FootstepTriggerType> DefaultType;
    std::vector<FootstepSound> footstepSounds;

    // The effect of the first row of `type`; false without one.
    bool TryGetFootstepSounds(const FootstepTriggerType* type, SoundEffect*& effect) const;

    static void Reflect(engine::TypeBuilder<FootstepSoundsData>& t);
};

}  // namespace vexa
