/*
 * Gives reflection the fields of an ambient preset, each as a name and a member pointer, and ties
 * the class to its type name. The registrar object at the end does its work during static
 * initialisation, so no code has to call it. The preset itself is plain data: nothing here plays a
 * sound or touches reverb.
 */
#include "audio/Scriptables/AmbientSoundPreset.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

// Defined here, where SoundEffect is a complete type, because the header only forward-declares it
// and the preset holds lists of references to it.
AmbientSoundPreset::AmbientSoundPreset() = default;
AmbientSoundPreset::~AmbientSoundPreset() = default;

void AmbientSoundPreset::Reflect(engine::TypeBuilder<AmbientSoundPreset>& t) {
    // The names are plain literals, so renaming a member does not rename its field, and a new
    // member stays unknown to reflection until it gets a line here.
    t.Field("soundLayers", &AmbientSoundPreset::soundLayers)
        .Field("ApplyReverb", &AmbientSoundPreset::ApplyReverb)
        .Field("Preset", &AmbientSoundPreset::Preset)
        .Field("Room", &AmbientSoundPreset::Room)
        .Field("Reverb", &AmbientSoundPreset::Reverb)
        .Field("ReferenceHF", &AmbientSoundPreset::ReferenceHF)
        .Field("referenceLF", &AmbientSoundPreset::referenceLF)
        .Field("MinDistance", &AmbientSoundPreset::MinDistance)
        .Field("MaxDistance", &AmbientSoundPreset::MaxDistance)
        .Field("SwitchMusic", &AmbientSoundPreset::SwitchMusic)
        .Field("SwitchMusicSubstate", &AmbientSoundPreset::SwitchMusicSubstate)
        .Field("MusicKey", &AmbientSoundPreset::MusicKey)
        .Field("SubStateKey", &AmbientSoundPreset::SubStateKey)
        .Field("NewMusicFadeInDuration", &AmbientSoundPreset::NewMusicFadeInDuration)
        .Field("OldMusicFadeOutDuration", &AmbientSoundPreset::OldMusicFadeOutDuration)
        .Field("SwitchAmbientSource", &AmbientSoundPreset::SwitchAmbientSource)
        .Field("AmbientKey", &AmbientSoundPreset::AmbientKey)
        .Field("NewAmbFadeInDuration", &AmbientSoundPreset::NewAmbFadeInDuration)
        .Field("OldAmbFadeOutDuration", &AmbientSoundPreset::OldAmbFadeOutDuration)
        .Field("TransitionInSoundEffects", &AmbientSoundPreset::TransitionInSoundEffects)
        .Field("TransitionOutSoundEffects", &AmbientSoundPreset::TransitionOutSoundEffects);
}

namespace {
// The unnamed namespace gives this object internal linkage, so other source files can each have
// their own `registrar`.
const engine::TypeRegistrar<AmbientSoundPreset> registrar("AmbientSoundPreset");
}  // namespace

}  // namespace vexa
