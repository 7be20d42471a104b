/*
 * Holds a waiting list per id and lets one routine per id drain it. EnqueueSound appends and
 * starts PlayQueue only when that id has none running; otherwise the running routine picks the
 * sound up. The two maps, both keyed by id, are the state they share.
 */
#include "audio/Modules/Playback/SoundEffectQueue.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Scriptables/IAudioPlayback.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

SoundEffectQueue::SoundEffectQueue() = default;
SoundEffectQueue::~SoundEffectQueue() = default;

size_t SoundEffectQueue::Waiting(const std::string& queueId) const {
    auto it = soundQueues.find(queueId);
    return it == soundQueues.end() ? 0 : it->second.size();
}

void SoundEffectQueue::EnqueueSound(const std::string& queueId, SoundEffect* soundEffect, engine::Transform* transform,
                                    float delayInBetweenSounds) {
    // Map references stay valid when other ids are added, so holding these two is fine; operator[]
    // creates an empty queue and a false flag for a new id.
    std::deque<engine::Ref<SoundEffect>>& queue = soundQueues[queueId];
    bool& processing = isProcessingQueue[queueId];
    // With ten waiting, the front goes and the new one makes ten again; a sound already handed to
    // playback was popped and doesn't count.
    if (queue.size() >= MaxQueueSize) queue.pop_front();
    queue.emplace_back(soundEffect);
    if (processing) return;
    processing = true;
    StartRoutine(PlayQueue(queueId, transform, transform != nullptr, delayInBetweenSounds));
}

engine::Routine SoundEffectQueue::PlayQueue(std::string queueId, engine::Ref<engine::Transform> transform,
                                            bool hadTransform, float delay) {
    std::deque<engine::Ref<SoundEffect>>& queue = soundQueues[queueId];
    while (!queue.empty()) {
        SoundEffect* effect = queue.front().Get();
        queue.pop_front();
        Audio* audio = Audio::Instance();
        if (IAudioPlayback* playback = audio != nullptr ? audio->Playback() : nullptr) {
            engine::Transform* follow = transform.Get();
            if (hadTransform && follow != nullptr) {
                playback->Play3D(effect, follow);
            } else {
                playback->Play2D(effect, 1.0f, false, 0, this);
            }
        }
        co_await engine::WaitSeconds(delay);
    }
    // Reached only after the last sound's pause, so a sound added during that pause still plays in
    // this loop.
    isProcessingQueue[queueId] = false;
}

void SoundEffectQueue::Reflect(engine::TypeBuilder<SoundEffectQueue>&) {}

namespace {
const engine::TypeRegistrar<SoundEffectQueue> registrar("SoundEffectQueue");
}  // namespace

}  // namespace vexa
