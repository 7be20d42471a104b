// One sound the game can play: its clips, level, pitch, mixer routing, 3D settings and the rules that limit how often
// and how many times it sounds. Authored as content; the code only reads it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class Object;
class Transform;
}  // namespace engine

namespace vexa {

class IAudioPlayback;
class PolyGroup;
class SoundSettings3D;

class SoundEffect : public engine::DataAsset {
public:
    enum class Mode : std::int32_t { Random = 0, RandomButNoRepeat = 1 };
    enum class InstanceLimitMode : std::int32_t { Global = 0, PerTransform = 1, PerContext = 2, PerVector3 = 3 };

    // A further effect started with every play of this one.
    struct ExtraSoundEffectEntry {
        engine::Ref<SoundEffect> soundEffect;
        float volumeMultiplier = 1.0f;  // replaces the caller's multiplier
        float pitchMultiplier = 1.0f;
        float delayPlayCall = 0.0f;  // seconds of real time
        static void Reflect(engine::TypeBuilder<ExtraSoundEffectEntry>& t);
    };

    SoundEffect();
    ~SoundEffect() override;

    bool enabled = true;
    bool spatialize = false;
    bool loop = false;
    bool enableFadeIn = false;
    float fadeInDuration = 0.5f;
    bool enableFadeOut = true;
    float fadeOutDuration = 0.0125f;
    // Set in code: mixer groups belong to the mixer, which content does not author yet.
    engine::Ref<engine::AudioMixerGroup> mixerRouting;
    float volume = 1.0f;
    float minimumTimeBetweenCalls = 0.0f;
    int MaxConcurrentSounds = 10;
    engine::Ref<vexa::PolyGroup> PolyGroup;
    Mode mode = Mode::Random;
    std::vector<engine::Ref<engine::AudioClip>> clips;
    bool pitchRange = false;
    float pitch = 1.0f;
    engine::Vector2 pitchSlider{1.0f, 1.0f};
    bool playDelayed = false;
    engine::Vector2 playDelayedSlider{1.0f, 1.0f};
    int priority = 127;
    engine::Ref<SoundSettings3D> soundSettings3D;
    InstanceLimitMode instanceLimitMode = InstanceLimitMode::Global;
    bool ignoreDistanceCheck = true;
    bool ignoreListenerPause = false;
    bool ignoreReverbZone = false;
    bool QueueThisSound = false;
    float minimumTimeBetweenQueuedSoundsOfThisType = 0.015f;  // seconds of game time
    float maxQueueSize = 10.0f;
    std::vector<ExtraSoundEffectEntry> ExtraSoundEffectsEntries;

    // Conveniences for game code: play or stop `effect` through the audio singleton's playback module. A missing
    // effect, singleton or module plays nothing.
    static void Play2D(SoundEffect* effect, const engine::Object* context = nullptr, engine::Transform* owner = nullptr,
                       float volumeMultiplier = 1.0f, float pitchMultiplier = 1.0f);
    // The sound follows `sourceTransform`.
    static void Play3D(SoundEffect* effect, engine::Transform* sourceTransform, engine::Transform* owner = nullptr,
                       float volumeMultiplier = 1.0f, float pitchMultiplier = 1.0f);
    // The sound stays where it started.
    static void Play3D(SoundEffect* effect, const engine::Vector3& position, engine::Transform* owner = nullptr,
                       float volumeMultiplier = 1.0f, float pitchMultiplier = 1.0f);
    // Fades out every playing sound of the effect (only the owner's with one); 0 or less is the effect's own fade.
    static void Stop(SoundEffect* effect, float fadeTime = 0.0f, engine::Transform* owner = nullptr);

    // How the conveniences reach the playback module: the audio singleton lives above the sound definitions, so it
    // installs its lookup as the program starts. Without one nothing plays.
    using PlaybackLookup = IAudioPlayback* (*)();
    static void SetPlaybackLookup(PlaybackLookup lookup) { _playbackLookup = lookup; }

    static void Reflect(engine::TypeBuilder<SoundEffect>& t);

private:
    static IAudioPlayback* CurrentPlayback() { return _playbackLookup != nullptr ? _playbackLookup() : nullptr; }

    static inline PlaybackLookup _playbackLookup = nullptr;
};

}  // namespace vexa
