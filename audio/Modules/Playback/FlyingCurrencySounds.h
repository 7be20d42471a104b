// The flying-currency sound module: picks an item's spawn or count sound and plays it at once or through the
// queue module.
#pragma once

#include "audio/Modules/Core/AudioModuleBase.h"
#include "audio/Modules/Playback/IFlyingCurrencySounds.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class FlyingCurrencyData;
class SoundEffect;

class FlyingCurrencySounds : public AudioModuleBase, public IFlyingCurrencySounds {
public:
    // Defined in the .cpp file, where FlyingCurrencyData is a complete type; here it is just
    // declared.
    FlyingCurrencySounds();
    ~FlyingCurrencySounds() override;

    // The item-to-sound data. While it is null, all four play calls do nothing.
    engine::Ref<FlyingCurrencyData> _sounds;

    // Default arguments come from the static type of the call, so 0.02f has to match
    // IFlyingCurrencySounds, or the same call would space sounds differently through the
    // interface.
    void CountSoundQueued(const std::string& itemId, engine::Transform* transform = nullptr,
                          float delayInBetweenQueued = 0.02f) override;
    void SpawnSoundQueued(const std::string& itemId, engine::Transform* transform = nullptr,
                          float delayInBetweenQueued = 0.02f) override;
    void CountSoundNoQueue(const std::string& itemId, engine::Transform* transform = nullptr) override;
    void SpawnSoundNoQueue(const std::string& itemId, engine::Transform* transform = nullptr) override;

    static void Reflect(engine::TypeBuilder<FlyingCurrencySounds>& t);

protected:
    // Nothing to prepare, as the other modules are looked up at each call.
    void InitModule() override {}
    const char* ModuleName() const override { return "FlyingCurrencySounds"; }

private:
    void Queue(const char* queueId, SoundEffect* effect, engine::Transform* transform, float delay);
    void PlayNow(SoundEffect* effect, engine::Transform* transform);
};

}  // namespace vexa
