// Where a headless particle system's live particles are, worked out from its age alone: each particle is born at a
// steady rate, starts at a point of its emitter's disc picked by its birth number, rises and fades over its life.
// The same system at the same age always gives the same particles, so pictures of a run repeat.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class ParticleSystem;

struct ParticleSprite {
    Vector3 position;
    float size = 0.0f;  // world units across
    Color color;
};

class ParticleSprites {
public:
    static constexpr float kRiseSpeed = 0.6f;  // world units a second
    static constexpr float kSize = 0.25f;
    static constexpr std::size_t kMaxPerSystem = 256;

    // The newest particles first when there are more than `max`.
    static std::vector<ParticleSprite> Live(const ParticleSystem& system, std::size_t max = kMaxPerSystem);
};

}  // namespace engine
