// The audio object with its playback and pause modules, a listener at the origin, effects and clips made in code,
// and the audio log captured.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/AudioPauseManager.h"
#include "audio/Modules/Core/DebugAudio.h"
#include "audio/Modules/Playback/AudioPlayback.h"
#include "audio/Modules/Playback/SoundEffectManager.h"
#include "audio/Scriptables/PolyGroup.h"
#include "audio/Scriptables/SoundEffect.h"
#include "audio/Scriptables/SoundSettings3D.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {

// Shared base for the playback tests. SetUp wires the modules into Audio; tests then build effects
// with the helpers, tune the returned objects and play them through Playback(). The fixture owns
// the assets, so tests keep plain pointers and delete nothing.
class PlaybackFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Installed before the modules are added, so messages from their creation are captured as
        // well. The level is dropped, and each message is copied into a string because the view
        // need not outlive the call.
        DebugAudio::SetSink([this](DebugAudio::Level, std::string_view m) { audioLog_.emplace_back(m); });
        listener_ = engine::SceneObject::Create("Listener")->AddComponent<engine::AudioListener>();
        engine::SceneObject* object = engine::SceneObject::Create("Audio");
        audio_ = object->AddComponent<Audio>();
        audio_->debugShowLogs = audio_->debugShowWarnings = audio_->debugShowErrors = true;
        pauses_ = object->AddComponent<AudioPauseManager>();
        playback_ = object->AddComponent<AudioPlayback>();
        audio_->SetPauseManagerModule(pauses_);
        audio_->SetPlaybackModule(playback_);
    }

    IAudioPlayback& Playback() { return *audio_->Playback(); }
    // Audio is asked for its playback first, with the result unused, so that the module is up
    // before its sound effect manager is dereferenced.
    SoundEffectManager& Engine() {
        audio_->Playback();
        return *playback_->soundEffectManager();
    }

    // A mono clip of `seconds` at the output's rate holding one value.
    engine::AudioClip* Clip(double seconds, float value = 0.5f, const char* name = "clip") {
        // The fraction is cut off, so a length that is no whole number of samples is rounded down.
        const auto samples = static_cast<size_t>(seconds * engine::AudioOutput::kSampleRate);
        auto clip =
            engine::AudioClip::Create(name, std::vector<float>(samples, value), 1, engine::AudioOutput::kSampleRate);
        EXPECT_TRUE(clip.has_value());
        clips_.push_back(std::move(*clip));
        // The pointer stays valid when more clips are added, since growing the vector moves only
        // the unique_ptrs.
        return clips_.back().get();
    }
    // A non-looping effect with one clip of a second and no limits beyond the authored defaults.
    SoundEffect* Effect(const char* name = "Hit", double clipSeconds = 1.0) {
        effects_.push_back(std::make_unique<SoundEffect>());
        SoundEffect* effect = effects_.back().get();
        effect->SetName(name);
        effect->clips.push_back(Clip(clipSeconds));
        return effect;
    }
    // The limit belongs to the group, so effects that share the returned group count against it
    // together.
    PolyGroup* Group(int limit) {
        groups_.push_back(std::make_unique<PolyGroup>());
        groups_.back()->SetName("Group");
        groups_.back()->MaxConcurrentSoundsForGroup = limit;
        return groups_.back().get();
    }
    SoundSettings3D* Settings3D() {
        settings_.push_back(std::make_unique<SoundSettings3D>());
        return settings_.back().get();
    }
    // The transform belongs to its scene object and must not be deleted or used after that object
    // is destroyed.
    engine::Transform* Point(const char* name, engine::Vector3 at) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->transform().SetPosition(at);
        return &object->transform();
    }
    // Counts captured messages that contain the fragment, whatever their level. It hides
    // EngineFixture::Logged, so tests that want the engine's log have to name the base class.
    int Logged(const std::string& fragment) const {
        return static_cast<int>(std::count_if(audioLog_.begin(), audioLog_.end(), [&](const std::string& m) {
            return m.find(fragment) != std::string::npos;
        }));
    }
    // Counts what the tracker regards as playing for this effect, over all objects that play it.
    int Playing(const SoundEffect* effect) { return Engine().tracker().CountPlaying(effect); }

    Audio* audio_ = nullptr;
    AudioPauseManager* pauses_ = nullptr;
    AudioPlayback* playback_ = nullptr;
    engine::AudioListener* listener_ = nullptr;
    std::vector<std::string> audioLog_;
    // Effects refer to clips and settings held here, so all of them are kept until the fixture is
    // destroyed.
    std::vector<std::unique_ptr<engine::AudioClip>> clips_;
    std::vector<std::unique_ptr<SoundEffect>> effects_;
    std::vector<std::unique_ptr<PolyGroup>> groups_;
    std::vector<std::unique_ptr<SoundSettings3D>> settings_;
};

}  // namespace vexa::test
