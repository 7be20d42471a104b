/*
 * Looks up the sound for an item id in the assigned data, then either hands it to the queue module
 * or plays it directly. The audio instance and its modules are fetched anew on each call, so a
 * request made while one of them is absent is dropped without an error.
 */
#include "audio/Modules/Playback/FlyingCurrencySounds.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Playback/ISoundEffectQueue.h"
#include "audio/Scriptables/FlyingCurrencyData.h"
#include "audio/Scriptables/IAudioPlayback.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

FlyingCurrencySounds::FlyingCurrencySounds() = default;
FlyingCurrencySounds::~FlyingCurrencySounds() = default;

// Passes a null transform on as it is; the choice between 2D and 3D is made here just for direct
// plays, in PlayNow.
void FlyingCurrencySounds::Queue(const char* queueId, SoundEffect* effect, engine::Transform* transform, float delay) {
    Audio* audio = Audio::Instance();
    if (ISoundEffectQueue* queue = audio != nullptr ? audio->SoundEffectQueue() : nullptr)
        queue->EnqueueSound(queueId, effect, transform, delay);
}

void FlyingCurrencySounds::PlayNow(SoundEffect* effect, engine::Transform* transform) {
    Audio* audio = Audio::Instance();
    IAudioPlayback* playback = audio != nullptr ? audio->Playback() : nullptr;
    if (playback == nullptr) return;
    if (transform != nullptr) {
        playback->Play3D(effect, transform);
    } else {
        // Passes this module as the context, so an effect limited per context is timed against
        // this module.
        playback->Play2D(effect, 1.0f, false, 0, this);
    }
}

void FlyingCurrencySounds::CountSoundQueued(const std::string& itemId, engine::Transform* transform, float delay) {
    // Count and spawn sounds use different queue ids, so neither kind waits for the other.
    if (const FlyingCurrencyData* data = _sounds.Get())
        Queue("CountSoundQueue", data->CountSound(itemId), transform, delay);
}

void FlyingCurrencySounds::SpawnSoundQueued(const std::string& itemId, engine::Transform* transform, float delay) {
    if (const FlyingCurrencyData* data = _sounds.Get())
        Queue("SpawnSoundQueue", data->SpawnSound(itemId), transform, delay);
}

void FlyingCurrencySounds::CountSoundNoQueue(const std::string& itemId, engine::Transform* transform) {
    if (const FlyingCurrencyData* data = _sounds.Get()) PlayNow(data->CountSound(itemId), transform);
}

void FlyingCurrencySounds::SpawnSoundNoQueue(const std::string& itemId, engine::Transform* transform) {
    if (const FlyingCurrencyData* data = _sounds.Get()) PlayNow(data->SpawnSound(itemId), transform);
}

void FlyingCurrencySounds::Reflect(engine::TypeBuilder<FlyingCurrencySounds>& t) {
    // The string is the field's registered name and does not follow a rename of the C++ member.
    t.Field("_sounds", &FlyingCurrencySounds::_sounds);
}

namespace {
// A namespace-scope object, so the type is registered during static initialisation, without a call
// from elsewhere.
const engine::TypeRegistrar<FlyingCurrencySounds> registrar("FlyingCurrencySounds");
}  // namespace

}  // namespace vexa
