/*
 * Plays an offset around a start value that is read once. The factories fix the shape up front: a
 * punch keeps a strength, a swing count and an elasticity, a shake keeps a table of random keys,
 * and OffsetAt tells the two apart by whether that table is empty. Startup reads the start value;
 * after that, each Apply eases the time, turns it into an offset, composes it with the start and
 * writes the result. A getter or setter that throws marks the tween lost, and Apply then writes
 * nothing more.
 */
#include "engine/tween/VibrationTweener.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <random>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/RandomGenerator.h"

namespace engine::detail {
namespace {

Vector3 Compose(const Vector3& start, const Vector3& offset) {
    return start + offset;
}

// Multiplying on the right turns about the start rotation's own axes; normalizing keeps rounding
// from pulling the result off unit length.
Quaternion Compose(const Quaternion& start, const Vector3& offset) {
    return glm::normalize(start * math::Euler(offset));
}

// Three independent normal draws favour no direction, where uniform draws from a cube would favour
// its corners. A vector too short to divide by its length is drawn again, up to eight times,
// before the x axis stands in.
Vector3 RandomDirection(RandomGenerator& random) {
    std::normal_distribution<float> normal(0.0f, 1.0f);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const Vector3 v(normal(random), normal(random), normal(random));
        const float length = glm::length(v);
        if (length > 1e-4f) return v / length;
    }
    return Vector3(1.0f, 0.0f, 0.0f);
}

}  // namespace

template <class T>
VibrationTweener<T>::VibrationTweener(Getter getter, Setter setter, double length)
    : getter_(std::move(getter)), setter_(std::move(setter)) {
    duration = length;
    ease = Ease::Linear;  // the swings shape the motion already
}

template <class T>
std::unique_ptr<VibrationTweener<T>> VibrationTweener<T>::Punch(Getter getter, Setter setter, const Vector3& punch,
                                                                double length, int vibrato, float elasticity) {
    std::unique_ptr<VibrationTweener> t(new VibrationTweener(std::move(getter), std::move(setter), length));
    t->strength_ = punch;
    // 10 a second over 0.25 seconds is 2.5, which lround takes to 3. A zero rate or length still
    // gives one swing, so OffsetAt can divide by the count.
    t->swings_ = std::max(1, static_cast<int>(std::lround(static_cast<double>(std::max(0, vibrato)) * length)));
    t->elasticity_ = std::clamp(elasticity, 0.0f, 1.0f);
    return t;
}

template <class T>
std::unique_ptr<VibrationTweener<T>> VibrationTweener<T>::Shake(Getter getter, Setter setter, const Vector3& strength,
                                                                double length, int vibrato, float randomness,
                                                                bool fadeOut) {
    RandomGenerator random;
    std::unique_ptr<VibrationTweener> t(new VibrationTweener(std::move(getter), std::move(setter), length));
    t->strength_ = strength;
    // Two steps is the least that leaves a key between the zero ends; with one, nothing would
    // move.
    const int steps = std::max(2, static_cast<int>(std::lround(static_cast<double>(std::max(0, vibrato)) * length)));
    // 90 degrees gives 0.5, an even blend of straight back and a random direction; 0 reverses each
    // jump exactly.
    const float spread = std::clamp(randomness, 0.0f, 180.0f) / 180.0f;
    // The loop fills keys 1 to steps - 1, so the first and last stay zero.
    t->keys_.assign(static_cast<size_t>(steps) + 1, Vector3(0.0f));
    Vector3 previous = RandomDirection(random);
    for (int i = 1; i < steps; ++i) {
        // Each jump heads back across the start, turned by up to `randomness` so the shake does not just swing.
        Vector3 direction = glm::mix(-previous, RandomDirection(random), spread);
        const float length2 = glm::length(direction);
        // Nearly opposite directions can cancel out in the blend, leaving nothing to normalize.
        direction = length2 > 1e-4f ? direction / length2 : RandomDirection(random);
        // With 5 steps the fading sizes are 0.8, 0.6, 0.4 and 0.2.
        const float size = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(steps) : 1.0f;
        t->keys_[static_cast<size_t>(i)] = direction * strength * size;
        previous = direction;
    }
    return t;
}

template <class T>
bool VibrationTweener<T>::Startup() {
    // Reading again on a later call could take an offset value as the new start.
    if (valuesReady) return true;
    if (!Read()) return false;
    valuesReady = true;
    return true;
}

template <class T>
void VibrationTweener<T>::Apply(int, double t, bool) {
    if (lost || !valuesReady || !TargetAlive()) return;
    Write(Compose(start_, OffsetAt(EaseAt(t))));
}

template <class T>
Vector3 VibrationTweener<T>::OffsetAt(float u) const {
    // The negated test also catches NaN. Returning zero at the ends puts the value exactly on the
    // start, which sin(pi) in floats would miss slightly.
    if (!(u > 0.0f && u < 1.0f)) return Vector3(0.0f);
    if (!keys_.empty()) {
        const int steps = static_cast<int>(keys_.size()) - 1;
        const float x = u * static_cast<float>(steps);
        // For u just below 1 the product can round up to `steps`; the cap keeps key i + 1 inside
        // the table.
        const int i = std::min(static_cast<int>(x), steps - 1);
        return glm::mix(keys_[static_cast<size_t>(i)], keys_[static_cast<size_t>(i) + 1], x - static_cast<float>(i));
    }
    const float x = u * static_cast<float>(swings_);
    const int i = std::min(static_cast<int>(x), swings_ - 1);
    const float within = x - static_cast<float>(i);
    // Swing i of n reaches (n - i) / n of the punch; every other swing goes the other way, scaled by elasticity.
    const float size = static_cast<float>(swings_ - i) / static_cast<float>(swings_);
    const float side = i % 2 == 0 ? 1.0f : -elasticity_;
    // With 3 swings and u = 0.5, x is 1.5: swing 1 at its peak, size 2/3, so elasticity 1 gives
    // -2/3 of the punch.
    return strength_ * (size * side * std::sin(std::numbers::pi_v<float> * within));
}

template <class T>
bool VibrationTweener<T>::Read() {
    if (!TargetAlive()) return false;
    try {
        start_ = getter_();
        return true;
    } catch (...) {
        lost = true;
        Log::Exception(std::current_exception(), TargetObject());
        return false;
    }
}

template <class T>
void VibrationTweener<T>::Write(const T& value) {
    try {
        setter_(value);
    } catch (...) {
        lost = true;
        Log::Exception(std::current_exception(), TargetObject());
    }
}

// The template bodies are in this file, so another value type needs its own line here to link.
template class VibrationTweener<Vector3>;
template class VibrationTweener<Quaternion>;

}  // namespace engine::detail
