// Fades sources in and out on real time (so fades go on while the game is paused), at most one fade per source;
// a fade-out stops its source when it ends.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
}

namespace vexa {

class SoundEffect;

class FadeManager {
public:
    FadeManager();
    ~FadeManager();
    FadeManager(const FadeManager&) = delete;
    FadeManager& operator=(const FadeManager&) = delete;

    void HandleFadeIn(engine::AudioSource* source, float targetVolume, float fadeInDuration);
    // Over `durationOverride` when above 0, else the effect's fade-out duration.
    void HandleFadeOut(const SoundEffect* effect, engine::AudioSource* source, float durationOverride);
    void FadeOutAndStop(const SoundEffect* effect, const std::vector<engine::AudioSource*>& sources);
    // Stops the source's fade where it is; a cancelled fade-out never stops its source.
    void CancelActiveFade(engine::AudioSource* source);
    bool IsFading(const engine::AudioSource* source) const;

    static float EaseInOutQuad(float t);

private:
    using Completion = std::function<void(engine::AudioSource&)>;
    struct Active {
        std::uint64_t id = 0;
        engine::RoutineHandle routine;
    };
    void Start(engine::AudioSource* source, float target, float duration, Completion completion);
    engine::Routine FadeRoutine(engine::Ref<engine::AudioSource> source, std::uint64_t key, std::uint64_t id,
                                float startVolume, float targetVolume, float duration, Completion completion);
    void Forget(std::uint64_t key, std::uint64_t id);

    std::map<std::uint64_t, Active> fades_;  // by the source's ObjectKey
    std::uint64_t nextId_ = 0;
    std::shared_ptr<bool> alive_;  // routines outliving the manager see it gone
};

}  // namespace vexa
