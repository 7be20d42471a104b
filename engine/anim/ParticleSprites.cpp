#include "engine/anim/ParticleSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// A fixed scramble of the birth number: the same particle lands on the same spot every time.
float Unit(std::uint64_t n, std::uint64_t salt) {
    std::uint64_t x = n * 0x9E3779B97F4A7C15ull + salt;
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 31;
    return static_cast<float>(x >> 40) / static_cast<float>(1ull << 24);
}

}  // namespace

std::vector<ParticleSprite> ParticleSprites::Live(const ParticleSystem& system, std::size_t max) {
    std::vector<ParticleSprite> out;
    const float rate = system.emission.rateOverTimeMultiplier;
    const float life = system.main.startLifetime;
    if (!system.isPlaying() || !system.emission.enabled || rate <= 0.0f || life <= 0.0f || max == 0) return out;
    const float age = system.age();
    // Births run from the later of the last clear and the oldest age still alive, up to now or the end of emission.
    const float first = std::max(system.clearedAge(), age - life);
    const float last = std::min(age, system.emissionEndAge());
    if (last < first) return out;
    const auto from = static_cast<std::int64_t>(std::ceil(first * rate));
    const auto to = static_cast<std::int64_t>(std::floor(last * rate));
    if (to < from) return out;
    const std::int64_t start = std::max(from, to - static_cast<std::int64_t>(max) + 1);
    const Transform& at = system.transform();
    const float radius = system.shape.enabled ? system.shape.radius : 0.0f;
    const Vector3 scale = at.lossyScale();
    const float size = kSize * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z), 1e-3f});
    out.reserve(static_cast<std::size_t>(to - start + 1));
    for (std::int64_t n = to; n >= start; --n) {
        const float born = static_cast<float>(n) / rate;
        const float lived = age - born;
        if (lived < 0.0f || lived >= life) continue;
        // An even spread over the disc: the square root keeps the middle from crowding.
        const float angle = Unit(static_cast<std::uint64_t>(n), 1) * 6.2831853f;
        const float reach = std::sqrt(Unit(static_cast<std::uint64_t>(n), 2)) * radius;
        const Vector3 local = system.shape.position + Vector3(std::cos(angle) * reach, 0.0f, std::sin(angle) * reach);
        ParticleSprite sprite;
        sprite.position = at.TransformPoint(local) + Vector3(0.0f, kRiseSpeed * lived, 0.0f);
        sprite.size = size;
        sprite.color = system.main.startColor;
        sprite.color.a *= 1.0f - lived / life;
        out.push_back(sprite);
    }
    return out;
}

}  // namespace engine
