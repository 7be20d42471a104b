// The audio object as the game's scenes hold it (pause, playback, a sound set of the given names, mixer control over
// a mixer with the muffle and bus parameters), for suites of game code that plays by name. Every clip outlasts a
// test, so the instances playing are the instances started.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/AudioMixerControl.h"
#include "audio/Modules/Core/AudioPauseManager.h"
#include "audio/Modules/Core/AudioResources.h"
#include "audio/Modules/Core/Sounds.h"
#include "audio/Modules/Playback/AudioPlayback.h"
#include "audio/Modules/Playback/SoundEffectManager.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneObject.h"

namespace vexa::test {

class SoundSetRecorder {
public:
    explicit SoundSetRecorder(const std::vector<std::string>& names) {
        for (const char* parameter : {"SfxBusVol", "MusicBusVol"})
            mixer_.ExposeParameter(parameter, mixer_.AddGroup(parameter), engine::AudioMixerParameterKind::Volume);
        for (const char* parameter : {"SoundsMuffle", "MusicMuffle"})
            mixer_.ExposeParameter(parameter, mixer_.AddGroup(parameter), engine::AudioMixerParameterKind::Cutoff);
        // Long and quiet at a low rate: nothing ends during a test, and little memory.
        clip_ = std::move(*engine::AudioClip::Create("long", std::vector<float>(8000 * 60, 0.01f), 1, 8000));
        Sounds::SoundDictionary dictionary;
        for (const std::string& name : names) {
            effects_.push_back(std::make_unique<SoundEffect>());
            effects_.back()->SetName(name);
            effects_.back()->clips.emplace_back(clip_.get());
            dictionary.keys.push_back(name);
            dictionary.values.emplace_back(effects_.back().get());
        }
        sounds_.SetSoundDictionary(std::move(dictionary));

        engine::SceneObject* object = engine::SceneObject::Create("Audio");
        audio_ = object->AddComponent<Audio>();
        auto* pauses = object->AddComponent<AudioPauseManager>();
        playback_ = object->AddComponent<AudioPlayback>();
        auto* resources = object->AddComponent<AudioResources>();
        mixerControl_ = object->AddComponent<AudioMixerControl>();
        resources->SetSounds(&sounds_);
        mixerControl_->SetMixer(&mixer_);
        audio_->SetPauseManagerModule(pauses);
        audio_->SetPlaybackModule(playback_);
        audio_->SetResourcesModule(resources);
        audio_->SetMixerControlModule(mixerControl_);
    }

    // Instances of the named sound started and still tracked.
    int Started(const std::string& name) {
        SoundEffect* effect = sounds_.Sound(name);
        audio_->Playback();
        return effect != nullptr ? playback_->soundEffectManager()->tracker().CountPlaying(effect) : 0;
    }
    // The names with an instance, in the order they were given.
    std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const auto& effect : effects_)
            if (Started(effect->name()) > 0) names.push_back(effect->name());
        return names;
    }
    // Instances per name, in the order the names were given.
    std::vector<int> Counts() {
        std::vector<int> counts;
        for (const auto& effect : effects_)
            counts.push_back(Started(effect->name()));
        return counts;
    }
    // The names started since `before` was taken, once each, in the order they were given.
    std::vector<std::string> StartedSince(const std::vector<int>& before) {
        std::vector<std::string> names;
        const std::vector<int> now = Counts();
        for (size_t i = 0; i < effects_.size() && i < before.size(); ++i)
            if (now[i] > before[i]) names.push_back(effects_[i]->name());
        return names;
    }
    // The parameter's value now; -1 for one the mixer lacks.
    float Mixer(const std::string& parameter) const {
        float value = -1.0f;
        mixer_.GetFloat(parameter, value);
        return value;
    }
    Sounds& sounds() { return sounds_; }
    Audio& audio() { return *audio_; }

private:
    engine::AudioMixer mixer_;
    std::unique_ptr<engine::AudioClip> clip_;
    std::vector<std::unique_ptr<SoundEffect>> effects_;
    Sounds sounds_;
    Audio* audio_ = nullptr;
    AudioPlayback* playback_ = nullptr;
    AudioMixerControl* mixerControl_ = nullptr;
};

}  // namespace vexa::test
