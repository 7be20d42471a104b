/*
 * Listens to the player's health while enabled and writes two cutoff frequencies, one for effects
 * and one for music, to the audio mixer. From half health upwards both stay at their maximum;
 * below that they slide linearly to their minimum at zero health.
 */
#include "game/actors/player/PlayerLowHealthSoundMuffler.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"

namespace vexa {

void PlayerLowHealthSoundMuffler::OnEnable() {
    if (Player* player = _player.Get()) {
        player->HealthChanged.Add(this, &PlayerLowHealthSoundMuffler::OnHealthChanged);
        // Remembered so that OnDisable can remove the handler from this same player.
        _listened = player;
    }
}

void PlayerLowHealthSoundMuffler::OnDisable() {
    if (Player* player = _listened.Get())
        player->HealthChanged.Remove(this, &PlayerLowHealthSoundMuffler::OnHealthChanged);
    _listened = nullptr;
}

// The size of the change is ignored; the cutoff follows from current and maximum health alone.
void PlayerLowHealthSoundMuffler::OnHealthChanged(int) {
    const Player* player = _player.Get();
    if (player == nullptr) return;
    const int max = player->MaxHealth();
    // A maximum of 0 counts as no health, which avoids the division and gives the lowest cutoff.
    const double ratio = max > 0 ? static_cast<double>(player->CurrentHealth()) / max : 0.0;
    float effects = _maxFrequency;
    float music = _maxFrequencyMusic;
    if (ratio <= 0.5) {
        // With the default range, 25 of 100 health gives ratio 0.25, t 0.5 and a cutoff of 1500 +
        // 0.5 * 20500 = 11750. At exactly half, t is 1 and the result is the maximum, so there is
        // no jump at the threshold. The clamp keeps negative health at the minimum.
        const float t = std::clamp(static_cast<float>(ratio * 2.0), 0.0f, 1.0f);
        effects = _minFrequency + t * (_maxFrequency - _minFrequency);
        music = _minFrequencyMusic + t * (_maxFrequencyMusic - _minFrequencyMusic);
    }
    engine::AudioMixer* mixer = _audioMixer.Get();
    if (mixer == nullptr) return;
    mixer->SetFloat(_frequencyParameterName, effects);
    mixer->SetFloat(_musicFrequencyParameterName, music);
}

void PlayerLowHealthSoundMuffler::Reflect(engine::TypeBuilder<PlayerLowHealthSoundMuffler>& t) {
    t.Field("_player", &PlayerLowHealthSoundMuffler::_player)
        .Field("_audioMixer", &PlayerLowHealthSoundMuffler::_audioMixer)
        .Field("_frequencyParameterName", &PlayerLowHealthSoundMuffler::_frequencyParameterName)
        .Field("_musicFrequencyParameterName", &PlayerLowHealthSoundMuffler::_musicFrequencyParameterName)
        .Field("_minFrequency", &PlayerLowHealthSoundMuffler::_minFrequency)
        .Field("_maxFrequency", &PlayerLowHealthSoundMuffler::_maxFrequency)
        .Field("_minFrequencyMusic", &PlayerLowHealthSoundMuffler::_minFrequencyMusic)
        .Field("_maxFrequencyMusic", &PlayerLowHealthSoundMuffler::_maxFrequencyMusic);
}

namespace {
const engine::TypeRegistrar<PlayerLowHealthSoundMuffler> registrar("PlayerLowHealthSoundMuffler");
}

}  // namespace vexa
