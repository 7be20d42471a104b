/*
 * Finds the footstep effect of a ground type by scanning the authored rows in order, and registers
 * the asset and its row type with reflection.
 */
#include "audio/Scriptables/FootstepSoundsData.h"

#include "audio/Scriptables/FootstepTriggerType.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

FootstepSoundsData::FootstepSoundsData() = default;
FootstepSoundsData::~FootstepSoundsData() = default;

bool FootstepSoundsData::TryGetFootstepSounds(const FootstepTriggerType* type, SoundEffect*& effect) const {
    for (const FootstepSound& row : footstepSounds) {
        // Compares the asset pointers, not names, so two ground types with equal names stay
        // distinct.
        if (row.triggerType.Get() != type) continue;
        effect = row.footstepSoundEffect.Get();
        // True means that a row was found, not that it has a sound: `effect` may be null here.
        return true;
    }
    // A miss clears the output, so no earlier pointer stays in it. DefaultType is not tried here;
    // that step is left to the caller.
    effect = nullptr;
    return false;
}

void FootstepSoundsData::FootstepSound::Reflect(engine::TypeBuilder<FootstepSound>& t) {
    t.Field("triggerType", &FootstepSound::triggerType)
        .Field("footstepSoundEffect", &FootstepSound::footstepSoundEffect);
}

void FootstepSoundsData::Reflect(engine::TypeBuilder<FootstepSoundsData>& t) {
    t.Field("DefaultType", &FootstepSoundsData::DefaultType)
        .Field("footstepSounds", &FootstepSoundsData::footstepSounds);
}

namespace {
const engine::TypeRegistrar<FootstepSoundsData::FootstepSound> rowRegistrar("FootstepSoundsData.FootstepSound");
const engine::TypeRegistrar<FootstepSoundsData> registrar("FootstepSoundsData");
}  // namespace

}  // namespace vexa
