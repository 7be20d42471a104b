/*
 * Maps an ambience key to a clip and hands it to a two-source crossfader. Init makes the sources
 * and registers them for pausing, so it has to run before any ambience is applied; DestroyModule
 * undoes both in reverse order.
 */
#include "audio/Modules/Players/AmbienceSourcePlayer.h"

#include "audio/Modules/Core/DebugAudio.h"
#include "audio/Modules/Players/PlayerSources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"

namespace vexa {

AmbienceSourcePlayer::AmbienceSourcePlayer() = default;
AmbienceSourcePlayer::~AmbienceSourcePlayer() = default;

void AmbienceSourcePlayer::Init() {
    // A repeated Init keeps the existing pair and skips creation, but still goes through the
    // registration below.
    if (_sources.sourceA() == nullptr) {
        _sources.SetSources(
            PlayerSources::CreateLooping("SourceA", &transform(), _finalAmbientVol, _ambienceOutputMixerGroup.Get()),
            PlayerSources::CreateLooping("SourceB", &transform(), _finalAmbientVol, _ambienceOutputMixerGroup.Get()));
    }
    PlayerSources::RegisterForPause(_sources.sourceA());
    PlayerSources::RegisterForPause(_sources.sourceB());
}

void AmbienceSourcePlayer::ApplyAmbience(const std::string& state, float fadeOut, float fadeIn, float) {
    // An unknown key leaves the current ambience playing. A key that is present but has no clip
    // passes this check and is caught by the null check in CrossFadeAmbience.
    if (!_ClipMap.Contains(state)) {
        DebugAudio::LogWarning("Music Clip not found for state: " + state);
        return;
    }
    CrossFadeAmbience(_ClipMap.Find(state), fadeOut, fadeIn);
}

void AmbienceSourcePlayer::CrossFadeAmbience(engine::AudioClip* newClip, float fadeOut, float fadeIn) {
    if (newClip == nullptr) {
        DebugAudio::LogError("New clip is null.");
        return;
    }
    _sources.Crossfade(newClip, fadeOut, fadeIn, _finalAmbientVol, TwoSourceCrossfader::Old::Pause);
}

void AmbienceSourcePlayer::StopAmbience() {
    _sources.StopBoth();
}

void AmbienceSourcePlayer::DestroyModule() {
    // Unregistering needs the source pointers, so it comes before Destroy; tweens keyed to this
    // player are also ended while the sources still exist.
    PlayerSources::UnregisterFromPause(_sources.sourceA());
    PlayerSources::UnregisterFromPause(_sources.sourceB());
    engine::Tweens::Kill(this);
    _sources.Destroy();
    AudioModuleBase::DestroyModule();
}

void AmbienceSourcePlayer::Reflect(engine::TypeBuilder<AmbienceSourcePlayer>& t) {
    t.Field("_finalAmbientVol", &AmbienceSourcePlayer::_finalAmbientVol)
        .Field("_ambienceOutputMixerGroup", &AmbienceSourcePlayer::_ambienceOutputMixerGroup)
        .Field("_ClipMap", &AmbienceSourcePlayer::_ClipMap);
}

namespace {
const engine::TypeRegistrar<AmbienceSourcePlayer> registrar("AmbienceSourcePlayer");
}  // namespace

}  // namespace vexa
