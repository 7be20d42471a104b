// A room's reverb around a point: while the listener is inside the zone's maximum distance, 3D sources send to the
// output's reverb with these settings.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

// Off silences the zone; the others play the fields below as authored.
enum class AudioReverbPreset : std::uint8_t { Off, Generic, User };

class AudioReverbZone : public Component {
public:
    AudioReverbZone();
    ~AudioReverbZone() override;

    float minDistance = 10.0f;
    float maxDistance = 15.0f;
    AudioReverbPreset reverbPreset = AudioReverbPreset::Generic;
    // Levels in millibels (-10000 silences), as reverb units are authored.
    int room = -1000;
    int roomHF = -100;
    float decayTime = 1.49f;
    float decayHFRatio = 0.83f;
    int reflections = -2602;
    int reverb = 200;
    float HFReference = 5000.0f;
    float LFReference = 250.0f;

    // The enabled zone whose range holds `listener`, the nearest centre first (creation order on ties); null when
    // none.
    static AudioReverbZone* Around(const Vector3& listener);

    static void Reflect(TypeBuilder<AudioReverbZone>& t);
};

}  // namespace engine
