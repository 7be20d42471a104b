/*
 * Reduces a set of fingers to one centre, one pinch ratio and one twist angle. Measure takes the
 * centres now, at the previous frame and at the start, Spread gives the mean distance from each,
 * and Ratio turns two spreads into a scale. What cannot be measured keeps the neutral defaults of
 * a fresh Gesture.
 */
#include "engine/input/Gesture.h"

#include <cmath>

namespace engine {
namespace {

// Spreads and arms shorter than this (pixels) carry no usable scale or angle.
constexpr float kMinSpread = 1e-3f;

Vector2 Center(std::span<const Finger> fingers, Vector2 Finger::*position) {
    Vector2 sum(0.0f);
    for (const Finger& f : fingers)
        sum += f.*position;
    return sum / static_cast<float>(fingers.size());
}

float Spread(std::span<const Finger> fingers, Vector2 Finger::*position, Vector2 center) {
    float sum = 0.0f;
    for (const Finger& f : fingers)
        sum += glm::distance(f.*position, center);
    return sum / static_cast<float>(fingers.size());
}

float Ratio(float now, float before) {
    // The negated test also catches a NaN spread, which `before <= kMinSpread` would let through.
    // Spreads of 100 before and 150 now give 1.5.
    if (!(before > kMinSpread) || !std::isfinite(now)) return 1.0f;
    return now / before;
}

}  // namespace

Gesture Gesture::Measure(std::span<const Finger> fingers) {
    Gesture g;
    g.fingers = fingers;
    if (fingers.empty()) return g;
    g.screenCenter = Center(fingers, &Finger::screenPosition);
    g.lastScreenCenter = Center(fingers, &Finger::lastScreenPosition);
    g.startScreenCenter = Center(fingers, &Finger::startScreenPosition);
    if (fingers.size() < 2) return g;

    const float now = Spread(fingers, &Finger::screenPosition, g.screenCenter);
    g.pinchScale = Ratio(now, Spread(fingers, &Finger::lastScreenPosition, g.lastScreenCenter));
    g.pinchScaleSinceStart = Ratio(now, Spread(fingers, &Finger::startScreenPosition, g.startScreenCenter));

    // The mean turn of each finger about the centre; fingers on the centre have no direction and are left out.
    float turn = 0.0f;
    int counted = 0;
    for (const Finger& f : fingers) {
        const Vector2 before = f.lastScreenPosition - g.lastScreenCenter;
        const Vector2 after = f.screenPosition - g.screenCenter;
        if (glm::length(before) <= kMinSpread || glm::length(after) <= kMinSpread) continue;
        // The sign of the cross product gives the direction: before (1, 0) and after (0, 1) give
        // cross 1 and dot 0, so +90 degrees.
        const float cross = before.x * after.y - before.y * after.x;
        turn += std::atan2(cross, glm::dot(before, after));
        ++counted;
    }
    if (counted > 0) g.twistDegrees = glm::degrees(turn / static_cast<float>(counted));
    return g;
}

}  // namespace engine
