// The background of a place: its one-shot layers, and what entering it does to reverb, music and ambience.
#pragma once

#include <string>
#include <vector>

#include "audio/Scriptables/SoundLayer.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class SoundEffect;

class AmbientSoundPreset : public engine::DataAsset {
public:
    AmbientSoundPreset();
    ~AmbientSoundPreset() override;

    std::vector<SoundLayer> soundLayers;

    // Reverb is opt-in: a new preset starts with the flag false and the engine preset at Off.
    bool ApplyReverb = false;
    engine::AudioReverbPreset Preset = engine::AudioReverbPreset::Off;
    int Room = 0;
    int Reverb = 0;
    int ReferenceHF = 3000;
    int referenceLF = 250;
    float MinDistance = 0.0f;
    float MaxDistance = 50.0f;

    // State and sub-state have a flag and a key each, so content can ask for one change without
    // the other; there is a single pair of music fades for both.
    bool SwitchMusic = false;
    bool SwitchMusicSubstate = false;
    std::string MusicKey;
    std::string SubStateKey;
    float NewMusicFadeInDuration = 1.0f;
    float OldMusicFadeOutDuration = 1.0f;

    bool SwitchAmbientSource = false;
    std::string AmbientKey;
    // Separate lengths for the incoming and the outgoing ambience, so the two halves of a change
    // need not match.
    float NewAmbFadeInDuration = 1.0f;
    float OldAmbFadeOutDuration = 1.0f;

    // References to separate effect assets: the same effect may stand in several presets, or twice
    // in one list.
    std::vector<engine::Ref<SoundEffect>> TransitionInSoundEffects;
    std::vector<engine::Ref<SoundEffect>> TransitionOutSoundEffects;

    static void Reflect(engine::TypeBuilder<AmbientSoundPreset>& t);
};

}  // namespace vexa
