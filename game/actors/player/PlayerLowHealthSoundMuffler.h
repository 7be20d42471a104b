// `PlayerLowHealthSoundMuffler`: closes a low-pass filter over the sound effects and the music as the player's
// health falls below half, so a wounded player hears the world muffled.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class AudioMixer;
}

namespace vexa {

class Player;

class PlayerLowHealthSoundMuffler : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<PlayerLowHealthSoundMuffler>& t);

private:
    void OnHealthChanged(int change);

    engine::Ref<Player> _player;
    engine::Ref<engine::AudioMixer> _audioMixer;
    std::string _frequencyParameterName = "HealthMuffleFreq";
    std::string _musicFrequencyParameterName = "MusicHealthMuffleFreq";
    float _minFrequency = 1500.0f;
    float _maxFrequency = 22000.0f;
    float _minFrequencyMusic = 1500.0f;
    float _maxFrequencyMusic = 22000.0f;
    // The player listened to, so a disable unsubscribes from him even when the field changed meanwhile.
    engine::Ref<Player> _listened;
};

}  // namespace vexa
