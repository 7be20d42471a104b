/*
 * Looks up the sound preset for an area type in a list of rows, and registers both the list and
 * its row type for reflection.
 */
#include "audio/Scriptables/AmbientAreaSoundData.h"

#include "audio/Scriptables/AmbientSoundPreset.h"
#include "audio/Scriptables/AmbientTriggerType.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

AmbientAreaSoundData::AmbientAreaSoundData() = default;
AmbientAreaSoundData::~AmbientAreaSoundData() = default;

// The first matching row wins. True means a row was found, not that it holds a preset, so check
// the pointer as well. On a miss the output is set to null; `DefaultType` is not consulted.
bool AmbientAreaSoundData::TryGetAmbPreset(const AmbientTriggerType* areaType, AmbientSoundPreset*& preset) const {
    for (const AmbientSound& row : AmbientSounds) {
        if (row.AreaType.Get() != areaType) continue;
        preset = row.SoundPreset.Get();
        return true;
    }
    preset = nullptr;
    return false;
}

void AmbientAreaSoundData::AmbientSound::Reflect(engine::TypeBuilder<AmbientSound>& t) {
    t.Field("AreaType", &AmbientSound::AreaType).Field("SoundPreset", &AmbientSound::SoundPreset);
}

void AmbientAreaSoundData::Reflect(engine::TypeBuilder<AmbientAreaSoundData>& t) {
    t.Field("DefaultType", &AmbientAreaSoundData::DefaultType)
        .Field("AmbientSounds", &AmbientAreaSoundData::AmbientSounds);
}

namespace {
const engine::TypeRegistrar<AmbientAreaSoundData::AmbientSound> rowRegistrar("AmbientAreaSoundData.AmbientSound");
const engine::TypeRegistrar<AmbientAreaSoundData> registrar("AmbientAreaSoundData");
}  // namespace

}  // namespace vexa
