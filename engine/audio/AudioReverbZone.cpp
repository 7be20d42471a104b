/*
 * Keeps a list of the live reverb zones and picks the one that applies at a point. Zones enter and
 * leave the list as they are constructed and destroyed, while enabled state, preset and range are
 * read at each query, so changing them needs no new registration.
 */
#include "engine/audio/AudioReverbZone.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {
namespace {

// Built on first use, so a zone constructed during static initialisation still finds a ready list.
std::vector<AudioReverbZone*>& Zones() {
    static std::vector<AudioReverbZone*> zones;
    return zones;
}

}  // namespace

AudioReverbZone::AudioReverbZone() {
    Zones().push_back(this);
}

AudioReverbZone::~AudioReverbZone() {
    std::erase(Zones(), this);
}

AudioReverbZone* AudioReverbZone::Around(const Vector3& listener) {
    AudioReverbZone* best = nullptr;
    float bestDistance = 0.0f;
    for (AudioReverbZone* z : Zones()) {
        if (!z->isActiveAndEnabled() || z->reverbPreset == AudioReverbPreset::Off) continue;
        const float d = glm::distance(z->transform().position(), listener);
        // The edge counts as inside: at a maximum of 15, a listener exactly 15 away still hears
        // the zone.
        if (d > z->maxDistance) continue;
        // Strictly nearer, so on a tie the zone created first stays chosen.
        if (best == nullptr || d < bestDistance) {
            best = z;
            bestDistance = d;
        }
    }
    return best;
}

void AudioReverbZone::Reflect(TypeBuilder<AudioReverbZone>& t) {
    t.Field("minDistance", &AudioReverbZone::minDistance)
        .Field("maxDistance", &AudioReverbZone::maxDistance)
        .Field("reverbPreset", &AudioReverbZone::reverbPreset)
        .Field("room", &AudioReverbZone::room)
        .Field("roomHF", &AudioReverbZone::roomHF)
        .Field("decayTime", &AudioReverbZone::decayTime)
        .Field("decayHFRatio", &AudioReverbZone::decayHFRatio)
        .Field("reflections", &AudioReverbZone::reflections)
        .Field("reverb", &AudioReverbZone::reverb)
        .Field("HFReference", &AudioReverbZone::HFReference)
        .Field("LFReference", &AudioReverbZone::LFReference);
}

namespace {
const EnumRegistrar<AudioReverbPreset> presetRegistrar("AudioReverbPreset", {{"Off", AudioReverbPreset::Off},
                                                                             {"Generic", AudioReverbPreset::Generic},
                                                                             {"User", AudioReverbPreset::User}});
const TypeRegistrar<AudioReverbZone> registrar("AudioReverbZone");
}  // namespace

}  // namespace engine
