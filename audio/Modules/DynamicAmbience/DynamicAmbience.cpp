/*
 * Polls which marked area the module's position is in and applies that area's preset. A check
 * probes for colliders, takes the nearest one's area type or the default, and goes on only when
 * the type differs from the current one. The change then picks the preset, sets reverb, plays
 * transition sounds, switches music and ambience bed, and last hands the preset to the ambient
 * layer player. While the mixer is in its cinematic or loading state nothing changes, and a later
 * poll catches up.
 */
#include "audio/Modules/DynamicAmbience/DynamicAmbience.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/IAudioMixerControl.h"
#include "audio/Modules/DynamicAmbience/AmbientAreaId.h"
#include "audio/Modules/Players/IAmbienceSourcePlayer.h"
#include "audio/Modules/Players/IAmbientPresetPlayer.h"
#include "audio/Modules/Players/IMusicPlayer.h"
#include "audio/Scriptables/AmbientAreaSoundData.h"
#include "audio/Scriptables/AmbientSoundPreset.h"
#include "audio/Scriptables/AmbientTriggerType.h"
#include "audio/Scriptables/IAudioPlayback.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

DynamicAmbience::DynamicAmbience() = default;
DynamicAmbience::~DynamicAmbience() = default;

AmbientTriggerType* DynamicAmbience::currentAreaType() const {
    return _currentAmbientAreaType.Get();
}

AmbientSoundPreset* DynamicAmbience::currentPreset() const {
    return _currentAmbPreset.Get();
}

engine::AudioReverbZone* DynamicAmbience::reverbZone() const {
    return _reverbZone.Get();
}

// The flag also decides whether later preset changes set up the zone and play transition sounds.
// The zone is created by the first such change, so before that only the flag is stored.
void DynamicAmbience::SetReverbEnabled(bool enabled) {
    reverbEnabled = enabled;
    if (engine::AudioReverbZone* zone = _reverbZone.Get()) zone->SetEnabled(enabled);
}

void DynamicAmbience::Init() {
    AmbientSoundPreset* initial = nullptr;
    if (Audio* audio = Audio::Instance())
        if (IAmbientPresetPlayer* presets = audio->AmbientPresetPlayer()) initial = presets->initialScenePreset();
    _initialPreset = initial;
    // Counting the scene's initial preset as current means that entering an area with that same
    // preset plays no transition-out sounds.
    _currentAmbPreset = initial;
}

void DynamicAmbience::FixedUpdate() {
    // The deadline starts at 0, so the first physics step after initialization already checks.
    if (!IsInitialized() || engine::Time::time() < nextCheckTime) return;
    CheckArea();
    // Counted from now and not from the old deadline, so a long pause is followed by one check and
    // not a burst. A check at 10.0 with an interval of 0.5 makes the next one due at 10.5.
    nextCheckTime = engine::Time::time() + checkInterval;
}

bool DynamicAmbience::MixerBusy() const {
    Audio* audio = Audio::Instance();
    IAudioMixerControl* mixer = audio != nullptr ? audio->MixerControl() : nullptr;
    // A missing singleton or mixer counts as not busy, so detection works without them.
    return mixer != nullptr && (mixer->MixerInCinematicState() || mixer->MixerInLoadingState());
}

void DynamicAmbience::CheckArea() {
    if (MixerBusy()) return;
    const AmbientAreaSoundData* data = _ambientAreaSoundData.Get();
    AmbientTriggerType* defaultType = data != nullptr ? data->DefaultType.Get() : nullptr;
    const engine::Vector3 position = transform().position();
    const int count = OverlapDetector::Overlap(overlapShape, position, overlapRadius, capsuleHeight,
                                               _areaLayerMask.value, overlapResults);
    // Touching no area is a normal result and means the default type, which may itself be null.
    if (count <= 0) {
        SetAreaType(defaultType);
        return;
    }
    engine::Collider* nearest = OverlapDetector::Nearest(position, overlapResults, count);
    // The nearest collider alone decides. If it has no marker, or a marker without a type, the
    // default applies even when a marked collider lies a little farther off.
    AmbientTriggerType* type = nearest != nullptr ? Resolve(nearest) : nullptr;
    SetAreaType(type != nullptr ? type : defaultType);
}

AmbientTriggerType* DynamicAmbience::Resolve(engine::Collider* collider) {
    const AmbientAreaId* id = areaIdCache.Find(collider);
    return id != nullptr ? id->AmbientAreaType.Get() : nullptr;
}

void DynamicAmbience::SetAreaType(AmbientTriggerType* type) {
    // Comparing with the current type keeps each poll from restarting music, ambience and
    // transition sounds while the point stays in one kind of area.
    if (MixerBusy() || _currentAmbientAreaType.Get() == type) return;
    _currentAmbientAreaType = type;
    // Must come before the player's update below, which reads the current preset this call sets.
    // If the type has no preset, the player gets the old one again.
    ChangePresetFor(type);
    if (Audio* audio = Audio::Instance())
        if (IAmbientPresetPlayer* presets = audio->AmbientPresetPlayer())
            presets->UpdatePreset(_currentAmbPreset.Get());
}

void DynamicAmbience::ChangePresetFor(AmbientTriggerType* type) {
    const AmbientAreaSoundData* data = _ambientAreaSoundData.Get();
    AmbientSoundPreset* found = nullptr;
    // Without a preset for the type, the reverb, music and ambience of the previous area carry on.
    if (data == nullptr || !data->TryGetAmbPreset(type, found) || found == nullptr) return;
    AmbientSoundPreset* previous = nullptr;
    // Two area types can share a preset. `previous` then stays null and no transition-out sounds
    // play, but the transition-in sounds, music and ambience below are still applied.
    if (found != _currentAmbPreset.Get()) {
        previous = _currentAmbPreset.Get();
        _currentAmbPreset = found;
    }
    if (reverbEnabled) {
        // The zone is added to this module's own object once and reused by later presets.
        if (_reverbZone.IsNull()) _reverbZone = sceneObject().AddComponent<engine::AudioReverbZone>();
        ApplyReverb(*found);
        PlayFollowing(*found, true);
        if (previous != nullptr) PlayFollowing(*previous, false);
    }
    Audio* audio = Audio::Instance();
    if (audio == nullptr) return;
    // The two switches are independent. With both set, the music is applied first and then the
    // substate of the same music key.
    if (found->SwitchMusic || found->SwitchMusicSubstate) {
        if (IMusicPlayer* music = audio->MusicPlayer()) {
            if (found->SwitchMusic)
                music->ApplyMusic(found->MusicKey, found->OldMusicFadeOutDuration, found->NewMusicFadeInDuration, 0.1f,
                                  true);
            if (found->SwitchMusicSubstate)
                music->ApplyMusicSubState(found->MusicKey, found->SubStateKey, found->NewMusicFadeInDuration, 0.5f,
                                          true);
        }
    }
    if (found->SwitchAmbientSource)
        if (IAmbienceSourcePlayer* ambience = audio->AmbienceSourcePlayer())
            ambience->ApplyAmbience(found->AmbientKey, found->OldAmbFadeOutDuration, found->NewAmbFadeInDuration, 0.1f);
}

void DynamicAmbience::ApplyReverb(const AmbientSoundPreset& preset) {
    engine::AudioReverbZone* zone = _reverbZone.Get();
    if (zone == nullptr) return;
    zone->SetEnabled(preset.ApplyReverb);
    // A preset without reverb only turns the zone off; the zone's other values stay as the last
    // reverb preset left them.
    if (!preset.ApplyReverb) return;
    zone->reverbPreset = preset.Preset;
    zone->room = preset.Room;
    zone->reverb = preset.Reverb;
    zone->minDistance = preset.MinDistance;
    zone->maxDistance = preset.MaxDistance;
    // The zone is left on User whatever the preset named, together with the room, reverb and
    // distance values copied above.
    zone->reverbPreset = engine::AudioReverbPreset::User;
    zone->HFReference = static_cast<float>(preset.ReferenceHF);
    zone->LFReference = static_cast<float>(preset.referenceLF);
}

void DynamicAmbience::PlayFollowing(const AmbientSoundPreset& preset, bool transitionIn) {
    Audio* audio = Audio::Instance();
    IAudioPlayback* playback = audio != nullptr ? audio->Playback() : nullptr;
    if (playback == nullptr) return;
    // All effects of the chosen list are started in the same call, each following this module's
    // transform; empty entries are skipped.
    for (const auto& effect : transitionIn ? preset.TransitionInSoundEffects : preset.TransitionOutSoundEffects)
        if (SoundEffect* e = effect.Get()) playback->Play3D(e, &transform());
}

void DynamicAmbience::Reflect(engine::TypeBuilder<DynamicAmbience>& t) {
    // Only authored settings are registered. The current type, preset and zone are running state
    // that checks build up again.
    t.Field("reverbEnabled", &DynamicAmbience::reverbEnabled)
        .Field("_areaLayerMask", &DynamicAmbience::_areaLayerMask)
        .Field("_ambientAreaSoundData", &DynamicAmbience::_ambientAreaSoundData)
        .Field("checkInterval", &DynamicAmbience::checkInterval)
        .Field("overlapShape", &DynamicAmbience::overlapShape)
        .Field("overlapRadius", &DynamicAmbience::overlapRadius)
        .Field("capsuleHeight", &DynamicAmbience::capsuleHeight)
        .Field("showGizmos", &DynamicAmbience::showGizmos)
        .Field("gizmoColor", &DynamicAmbience::gizmoColor);
}

namespace {
// The footstep detectors reflect a field of this enum too, and their files do not register it, so
// this registrar matters beyond this module.
const engine::EnumRegistrar<OverlapShape> shapeRegistrar("OverlapShape", {{"Sphere", OverlapShape::Sphere},
                                                                          {"Capsule", OverlapShape::Capsule}});
const engine::TypeRegistrar<DynamicAmbience> registrar("DynamicAmbience");
}  // namespace

}  // namespace vexa
