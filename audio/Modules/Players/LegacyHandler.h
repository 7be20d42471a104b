// The music player's single-clip states: one looping clip per key, crossfaded between two sources.
#pragma once

#include <string>

#include "audio/Modules/Players/AudioClipMap.h"
#include "audio/Modules/Players/TwoSourceCrossfader.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
class Transform;
}  // namespace engine

namespace vexa {

class LegacyHandler {
public:
    struct Settings {
        engine::Transform* parent = nullptr;
        engine::AudioMixerGroup* group = nullptr;
        float volume = 0.05f;
        float reverbZoneMix = 0.75f;
        int priority = 0;
        AudioClipMap map;
    };

    // Creates "LegacyA" and "LegacyB" (A active) and registers both for pause.
    void Init(Settings settings);
    bool Has(const std::string& key) const { return _map.Contains(key); }
    engine::AudioClip* ClipOf(const std::string& key) const { return _map.Find(key); }
    // Starts `clip` silent on the idle source and fades it in while the active one fades out; the old one stops
    // and the new one becomes active after `fadeOut`.
    void Crossfade(engine::AudioClip* clip, float fadeOut, float fadeIn);
    void Stop();
    void Destroy();

    engine::AudioSource* active() const { return _sources.active(); }
    engine::AudioSource* sourceA() const { return _sources.sourceA(); }
    engine::AudioSource* sourceB() const { return _sources.sourceB(); }

private:
    TwoSourceCrossfader _sources;
    AudioClipMap _map;
    float _vol = 0.05f;
    float _reverb = 0.75f;
    int _priority = 0;
    engine::Ref<engine::AudioMixerGroup> _group;
};

}  // namespace vexa
