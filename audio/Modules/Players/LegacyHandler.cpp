/*
 * Builds the two looping sources from the settings, then leaves fades, stops and teardown to the
 * crossfader that holds the pair, so Init comes before the first fade.
 */
#include "audio/Modules/Players/LegacyHandler.h"

#include <utility>

#include "audio/Modules/Players/PlayerSources.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"

namespace vexa {

void LegacyHandler::Init(Settings settings) {
    _group = settings.group;
    _vol = settings.volume;
    _reverb = settings.reverbZoneMix;
    _priority = settings.priority;
    // The settings arrive by value, so the table can be moved out instead of copied.
    _map = std::move(settings.map);
    engine::AudioSource* sources[2] = {};
    for (int i = 0; i < 2; ++i) {
        sources[i] =
            PlayerSources::CreateLooping(i == 0 ? "LegacyA" : "LegacyB", settings.parent, _vol, _group.Get(), _reverb);
        sources[i]->priority = _priority;
        PlayerSources::RegisterForPause(sources[i]);
    }
    _sources.SetSources(sources[0], sources[1]);
}

void LegacyHandler::Crossfade(engine::AudioClip* clip, float fadeOut, float fadeIn) {
    // Each clip gets the one volume kept from Init; the table holds no level per key.
    _sources.Crossfade(clip, fadeOut, fadeIn, _vol, TwoSourceCrossfader::Old::Stop);
}

void LegacyHandler::Stop() {
    _sources.StopBoth();
}

void LegacyHandler::Destroy() {
    _sources.Destroy();
}

}  // namespace vexa
