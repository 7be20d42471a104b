// The queue module: per id, at most ten waiting sounds (the oldest dropped), played one after another with the
// first caller's pause of game time, following the first caller's transform while it exists.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "audio/Modules/Core/AudioModuleBase.h"
#include "audio/Modules/Playback/ISoundEffectQueue.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class SoundEffectQueue : public AudioModuleBase, public ISoundEffectQueue {
public:
    static constexpr size_t MaxQueueSize = 10;

    SoundEffectQueue();
    ~SoundEffectQueue() override;

    void EnqueueSound(const std::string& queueId, SoundEffect* soundEffect, engine::Transform* transform,
                      float delayInBetweenSounds) override;
    size_t Waiting(const std::string& queueId) const;

    static void Reflect(engine::TypeBuilder<SoundEffectQueue>& t);

protected:
    void InitModule() override {}
    const char* ModuleName() const override { return "SoundEffectQueue"; }

private:
    engine::Routine PlayQueue(std::string queueId, engine::Ref<engine::Transform> transform, bool hadTransform,
                              float delay);

    std::map<std::string, std::deque<engine::Ref<SoundEffect>>> soundQueues;
    std::map<std::string, bool> isProcessingQueue;
};

}  // namespace vexa
