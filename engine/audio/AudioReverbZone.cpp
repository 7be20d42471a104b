#include "engine/audio/AudioReverbZone.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"

namespace engine {
namespace {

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
        if (d > z->maxDistance) continue;
        if (best == nullptr || d < bestDistance) {
            best = z;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace engine
